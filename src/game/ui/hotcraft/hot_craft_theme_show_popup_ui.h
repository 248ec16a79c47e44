#pragma once

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/views/base_popup.h"
#include "game/content/view_ids.h"
#include "game/ui/hotcraft/theme_picture.h"

namespace Varnel {

struct SceneContext;

// Shown when a themed level is won: the theme's picture and name; Good job leads on to the
// mission reward.
class HotCraftThemeShowPopupUI : public Korvane::BasePopup {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::HOT_CRAFT_THEME_SHOW_POPUP_UI;
    static HotCraftThemeShowPopupUI* Build(engine::GameObject& root, const SceneContext& ctx);

    void OnOpen() override;
    void OnButtonGoodJobClicked();

    engine::Button* GoodJobButton() const { return _btnGoodJob.Get(); }
    ThemePicture* Theme() const { return _imgTheme.Get(); }
    const engine::Text* ThemeName() const { return _tmpThemeName.Get(); }

  private:
    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    engine::Handle<engine::Button> _btnGoodJob;
    engine::Handle<ThemePicture> _imgTheme;
    engine::Handle<engine::Text> _tmpThemeName;
};

}  // namespace Varnel
