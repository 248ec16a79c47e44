/*
 * Builds the popup for a finished theme and fills it on each open. Build creates an empty picture
 * and name and keeps handles to them; OnOpen then asks the hot mode manager for its current level
 * and writes both. The single button opens the mission popup and closes this one.
 */
#include "game/ui/hotcraft/hot_craft_theme_show_popup_ui.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/content/view_ids.h"
#include "game/playfield/hot_mode_manager.h"
#include "game/playfield/scene_context.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/hotcraft/hot_craft_look.h"
#include "game/ui/hotcraft/theme_picture.h"
#include "game/ui/popups/click_binding.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;
namespace Look = HotCraftLook;

constexpr const char* TITLE = "Theme complete!";

}  // namespace

HotCraftThemeShowPopupUI* HotCraftThemeShowPopupUI::Build(engine::GameObject& root,
                                                          const SceneContext& ctx) {
    auto* popup = root.AddComponent<HotCraftThemeShowPopupUI>();
    // Stored as an address and read unchecked in OnOpen and in the click handler, so it has to be
    // set before either can run.
    popup->_ctx = &ctx;
    PopupFrame frame = CreatePopupFrame(root, Look::THEME_POPUP_HEIGHT, TITLE);
    popup->SetAnimator(frame.animator);
    popup->_imgTheme =
        ThemePicture::Create(*frame.body, ctx.hotModeManager, "ThemePicture", TOP,
                             {0, Look::THEME_POPUP_PICTURE_TOP}, Look::THEME_POPUP_PICTURE_SIZE);
    popup->_tmpThemeName =
        CreateLabel(*frame.body, "ThemeName", "", {.size = Style::TITLE_SIZE, .bold = true}, TOP,
                    {0, Look::THEME_POPUP_PICTURE_SIZE.y + Look::THEME_POPUP_NAME_GAP},
                    {Style::CARD_WIDTH - 2 * Style::CARD_PADDING, Look::THEME_POPUP_NAME_HEIGHT});
    const ButtonParts goodJob =
        CreateCardButton(frame, "GoodJob", "Good job", ButtonStyle::Primary, 0, 1);
    popup->_btnGoodJob = goodJob.button;
    BindClick(*goodJob.button, popup, &HotCraftThemeShowPopupUI::OnButtonGoodJobClicked);
    return popup;
}

void HotCraftThemeShowPopupUI::OnOpen() {
    BasePopup::OnOpen();
    // Read on open rather than in Build, so the popup shows whichever level is current at that
    // moment. Without one the name is blanked, which also removes the text of an earlier opening.
    const HotModeLevelConfigData* level = _ctx->hotModeManager.GetCurLevelConfigData();
    if (ThemePicture* picture = _imgTheme.Get()) {
        picture->SetTheme(level);
    }
    if (engine::Text* name = _tmpThemeName.Get()) {
        name->SetText(level ? level->ThemeName : "");
    }
}

void HotCraftThemeShowPopupUI::OnButtonGoodJobClicked() {
    ViewCalls::PlayClickSound();
    // The next popup is opened before this one closes, while `_ctx` is still reached through a
    // live popup.
    _ctx->views.Open(ViewIds::MISSION_COMPLETE_POPUP_UI);
    CloseSelf(false);
}

}  // namespace Varnel
