#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/tween_handle.h"
#include "framework/views/base_ui_view.h"
#include "game/content/view_ids.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Varnel {

// The start-up loading screen: the title, a bar and a caption whose dots count 1, 2, 3,
// 0... every 0.2 s of game time until the bar is filled to the end.
class LoadingUI : public Korvane::BaseUIView {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::LOADING_UI;
    static constexpr const char* CAPTION = "Just a second.\nWe're getting a few things";
    static constexpr double DOT_SECONDS = 0.2;
    static constexpr int MAX_DOTS = 3;

    void OnOpen() override;

    // Fills the bar to `value` (0..1) over `duration` seconds of game time, linearly;
    // the wait ends when it is there. A fill to 1 stops the caption at three dots.
    engine::WaitUntil Fill(float value, float duration);

    // Start-up cannot go on: the caption stops counting dots and says why instead.
    void ShowProblem(const std::string& text);

    float FillAmount() const;
    const std::string& Caption() const;
    bool IsLoading() const { return _isLoading; }

    static LoadingUI* Build(engine::GameObject& root);

  private:
    static engine::Routine AnimateCaption(engine::Handle<LoadingUI> self);
    void SetCaption(int dots);

    engine::Handle<engine::GameObject> _goLoadingGroup;
    engine::Handle<engine::Image> _fill;
    engine::Handle<engine::Text> _txtLoading;
    bool _isLoading = false;
    int _curDotNumber = 0;
    engine::TweenHandle _fillTween;
};

}  // namespace Varnel
