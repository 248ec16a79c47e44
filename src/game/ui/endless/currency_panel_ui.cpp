#include "game/ui/endless/currency_panel_ui.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/progress/user_data.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/endless/endless_look.h"
#include "game/ui/endless/number_text.h"

namespace Varnel {

CurrencyPanelUI* CreateMoneyPill(engine::GameObject& parent, engine::Vec2 anchor,
                                 engine::Vec2 offset, engine::Vec2 size) {
    using namespace Korvane::ViewBuilder;
    constexpr float INSET = 18.0f;
    constexpr float COIN = 56.0f;
    engine::GameObject* money = CreateRect(parent, "Money", anchor, offset, size);
    AddBox(*money, Korvane::ViewStyle::CARD.WithAlpha(0.92f), engine::RoundedRectCommand::PILL)
        ->raycastTarget = false;
    CreateLabel(*money, "Coin", SpriteMarkup(EndlessLook::Icon::COIN),
                {.size = 44.0f, .autoSize = false}, {0.0f, 0.5f}, {INSET, 0}, {COIN, COIN});
    const float textLeft = INSET + COIN + 12.0f;
    engine::Text* amount =
        CreateLabel(*money, "Amount", "0", {.size = 38.0f, .bold = true}, {0.0f, 0.5f},
                    {textLeft, 0}, {size.x - textLeft - INSET, size.y - 16.0f});
    amount->alignment = engine::TextAlign::Left;
    auto* panel = money->AddComponent<CurrencyPanelUI>();
    panel->SetParts(amount, ECurrencyType::Money);
    return panel;
}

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
