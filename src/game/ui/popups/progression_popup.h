#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/views/base_popup.h"
#include "game/content/view_ids.h"
#include "game/ui/endless/progress_bar.h"

namespace Varnel {

struct SceneContext;

// How much of the catalogue the player has discovered: the whole percentage, the count,
// and one bar per tier group of the player record.
class ProgressionPopup : public Korvane::BasePopup {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::PROGRESSION_POPUP;
    // The player record's tier groups 0 to 5.
    static constexpr int GROUP_COUNT = 6;

    static ProgressionPopup* Build(engine::GameObject& root, const SceneContext& ctx);

    void OnOpen() override;
    void OnClose() override;
    void SetData();
    void OnButtonCloseClicked();

    engine::Button* CloseButton() const { return _btnClose.Get(); }
    const std::string& PercentText() const;
    const std::string& ProgressText() const;
    ProgressBar* Bar(int index) const;

  private:
    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    engine::Handle<engine::Button> _btnClose;
    engine::Handle<engine::Text> _txtPercent;
    engine::Handle<engine::Text> _txtProgress;
    std::vector<engine::Handle<ProgressBar>> _progressBars;
};

}  // namespace Varnel
