#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/views/base_ui_view.h"
#include "game/content/view_ids.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Varnel {

// A short notice that pops in near the bottom of the screen and closes itself after
// 1.0 s of game time (0.2 s in, 0.6 s still, 0.2 s out). Touches pass through it. Open it
// with the view manager, then SetData the text; opening it again replays it.
//
// The held toast (HELD_IDENTIFIER, BuildHeld) is the same notice a little higher, which
// pops in and stays until it is closed: for a state the player must keep knowing about
// (the game cannot save), which a passing toast would not replace.
class ToastMessageUI : public Korvane::BaseUIView {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::TOAST_MESSAGE_UI;
    static constexpr const char* HELD_IDENTIFIER = ViewIds::HELD_TOAST_MESSAGE_UI;
    static constexpr double POP_SECONDS = 0.2;
    static constexpr double HOLD_UNTIL_SHRINK_SECONDS = 0.8;  // from the start of the pop

    // Opens the toast with `text` among `views`.
    static ToastMessageUI* Show(Korvane::UIManager& views, const std::string& text);
    // Opens the held toast with `text` (already open: it takes the text without popping
    // again); HideHeld closes it.
    static ToastMessageUI* ShowHeld(Korvane::UIManager& views, const std::string& text);
    static void HideHeld(Korvane::UIManager& views);

    void OnOpen() override;
    void SetData(const std::string& text);
    const std::string& Message() const;

    static ToastMessageUI* Build(engine::GameObject& root);
    static ToastMessageUI* BuildHeld(engine::GameObject& root);

  private:
    static ToastMessageUI* BuildAt(engine::GameObject& root, float bottom, bool held);
    static engine::Routine PopInAndOut(engine::Handle<ToastMessageUI> self);
    static ToastMessageUI* Open(Korvane::UIManager& views, const char* identifier,
                                const std::string& text);

    engine::Handle<engine::Text> _txtMessage;
    engine::Handle<engine::GameObject> _tfToast;
    bool _held = false;
};

}  // namespace Varnel
