#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace Varnel {

struct SceneContext;

// The new player's first step on the home screen: a dimmed screen with one highlighted
// endless button, a pointing hand and a line of text. Its button starts the first game
// and moves the tutorial on to the endless screen.
class HomeTutorialPanelUI : public engine::Component {
  public:
    static constexpr const char* HINT_TEXT = "Tap Endless to start crafting!";

    // Builds the panel under `parent` (covering it); its endless button sits where the
    // home screen's play button is (`playOffset` from the centre).
    static HomeTutorialPanelUI* Build(engine::GameObject& parent, engine::Vec2 playOffset,
                                      const SceneContext& ctx);

    engine::Button* EndlessButton() const { return _btnEndless.Get(); }
    bool IsPointerShown() const;

    void OnClickEndless();

  protected:
    // Each time the panel is shown.
    void OnEnable() override;

  private:
    const SceneContext* _ctx = nullptr;  // set by Build; outlives the panel
    engine::Handle<engine::GameObject> _goTutorialEndless;
    engine::Handle<engine::Button> _btnEndless;
};

}  // namespace Varnel
