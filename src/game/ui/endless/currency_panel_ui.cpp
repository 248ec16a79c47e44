/*
 * Shows one currency amount in a label and refreshes it from the currency event while the
 * component is enabled. CreateMoneyPill builds the visuals and then passes the user record and
 * label to SetParts. Until then Refresh does nothing, so being enabled before SetParts is
 * harmless.
 */
#include "game/ui/endless/currency_panel_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/progress/user_data.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/endless/endless_look.h"
#include "game/ui/endless/number_text.h"

namespace Varnel {

CurrencyPanelUI* CreateMoneyPill(engine::GameObject& parent, const UserData& user,
                                 engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size) {
    using namespace Korvane::ViewBuilder;
    namespace Look = EndlessLook;
    constexpr float INSET = Look::MONEY_INSET;
    constexpr float COIN = Look::MONEY_COIN_BOX;
    engine::GameObject* money = CreateRect(parent, "Money", anchor, offset, size);
    AddBox(*money, Korvane::ViewStyle::CARD.WithAlpha(Look::MONEY_FACE_ALPHA),
           engine::RoundedRectCommand::PILL)
        ->raycastTarget = false;
    CreateLabel(*money, "Coin", SpriteMarkup(EndlessLook::Icon::COIN),
                {.size = Look::MONEY_COIN_SIZE, .autoSize = false}, {0.0f, 0.5f}, {INSET, 0},
                {COIN, COIN});
    // The amount starts after the coin and stops one inset short of the right edge. With an inset
    // of 10, a coin box of 60, a gap of 8 and a pill 300 wide, it starts at 78 and is 212 wide,
    // ending at 290.
    const float textLeft = INSET + COIN + Look::MONEY_TEXT_GAP;
    engine::Text* amount = CreateLabel(
        *money, "Amount", "0", {.size = Look::MONEY_TEXT_SIZE, .bold = true}, {0.0f, 0.5f},
        {textLeft, 0}, {size.x - textLeft - INSET, size.y - Look::MONEY_TEXT_TRIM});
    amount->alignment = engine::TextAlign::Left;
    auto* panel = money->AddComponent<CurrencyPanelUI>();
    panel->SetParts(user, amount, ECurrencyType::Money);
    return panel;
}

void CurrencyPanelUI::SetParts(const UserData& user, engine::Text* txtAmount,
                               ECurrencyType currencyType) {
    _user = &user;
    _txtAmount = txtAmount;
    _currencyType = currencyType;
    Refresh();
}

// Changes made while the panel was disabled were not heard, so the amount is read again after
// subscribing. The handle keeps the callback from running on a destroyed panel.
void CurrencyPanelUI::OnEnable() {
    engine::Handle<CurrencyPanelUI> self(this);
    _changedToken =
        UserData::OnUserCurrencyChanged.Subscribe(engine::IfAlive(self, &CurrencyPanelUI::Refresh));
    Refresh();
}

void CurrencyPanelUI::OnDisable() {
    UserData::OnUserCurrencyChanged.Unsubscribe(_changedToken);
    _changedToken = 0;
}

// The event carries no amount or type, so the panel reads its own currency again whichever one
// changed.
void CurrencyPanelUI::Refresh() {
    engine::Text* amount = _txtAmount.Get();
    if (amount && _user) {
        amount->SetText(FormatNumber(_user->GetCurrencyAmount(_currencyType)));
    }
}

}  // namespace Varnel
