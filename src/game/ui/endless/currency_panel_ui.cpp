#include "game/ui/endless/currency_panel_ui.h"

#include "engine/ui/text.h"
#include "game/progress/user_data.h"
#include "game/ui/endless/number_text.h"

namespace Varnel {

void CurrencyPanelUI::SetParts(engine::Text* txtAmount, ECurrencyType currencyType) {
    _txtAmount = txtAmount;
    _currencyType = currencyType;
    Refresh();
}

void CurrencyPanelUI::OnEnable() {
    engine::Handle<CurrencyPanelUI> self(this);
    _changedToken = UserData::OnUserCurrencyChanged.Subscribe([self] {
        if (self) {
            self->Refresh();
        }
    });
    Refresh();
}

void CurrencyPanelUI::OnDisable() {
    UserData::OnUserCurrencyChanged.Unsubscribe(_changedToken);
    _changedToken = 0;
}

void CurrencyPanelUI::Refresh() {
    engine::Text* amount = _txtAmount.Get();
    const UserData* user = UserData::I();
    if (amount && user) {
        amount->SetText(FormatNumber(user->GetCurrencyAmount(_currencyType)));
    }
}

}  // namespace Varnel
