#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/progress/currency.h"

namespace engine {
class Text;
}

namespace Varnel {

// A label with the player's amount of one currency, kept up to date while shown.
class CurrencyPanelUI : public engine::Component {
  public:
    void SetParts(engine::Text* txtAmount, ECurrencyType currencyType);
    void Refresh();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Handle<engine::Text> _txtAmount;
    ECurrencyType _currencyType = ECurrencyType::Money;
    engine::Event<>::Token _changedToken = 0;
};

}  // namespace Varnel
