#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/progress/currency.h"

#include "engine/core/math.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Varnel {

class UserData;

// A label with the player's amount of one currency, kept up to date while shown.
class CurrencyPanelUI : public engine::Component {
  public:
    // `user`'s amount; the record outlives the screen.
    void SetParts(const UserData& user, engine::Text* txtAmount, ECurrencyType currencyType);
    void Refresh();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    const UserData* _user = nullptr;
    engine::Handle<engine::Text> _txtAmount;
    ECurrencyType _currencyType = ECurrencyType::Money;
    engine::Event<>::Token _changedToken = 0;
};

// `user`'s money in a white pill with the coin, placed like ViewBuilder::CreateRect.
CurrencyPanelUI* CreateMoneyPill(engine::GameObject& parent, const UserData& user,
                                 engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size);

}  // namespace Varnel
