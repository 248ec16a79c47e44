/*
 * Builds the dimmed first-step panel and turns a tap on its one button into the first endless
 * game. Build lays out the dim, the button and a hint group with the hand and the text, and
 * OnEnable shows that group only at tutorial step 0. A tap checks that the mode exists, moves the
 * step to 1, loads the play field and then swaps the home screen for the mode. The step lives in
 * the user data, not in the panel.
 */
#include "game/ui/home/home_tutorial_panel_ui.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_tweens.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/playfield/scene_context.h"
#include "game/progress/user_data.h"
#include "game/ui/common/floating_bob.h"
#include "game/ui/home/home_look.h"
#include "game/ui/home/home_menu.h"
#include "game/ui/home/home_widgets.h"
#include "game/ui/home/mode_entry.h"
#include "services/ads/ad_clear_screen.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

namespace Look = HomeLook;
constexpr float HAND_SIZE = Look::TUTORIAL_HAND_SIZE;

}  // namespace

HomeTutorialPanelUI* HomeTutorialPanelUI::Build(engine::GameObject& parent, engine::Vec2 playOffset,
                                                const SceneContext& ctx) {
    engine::GameObject* root = CreateStretched(parent, "HomeTutorialPanel");
    auto* panel = root->AddComponent<HomeTutorialPanelUI>();
    panel->_ctx = &ctx;
    root->AddComponent<services::KeepsScreenClearOfAds>();
    AddBox(*root, engine::Color::Hex(0x000000,
                                     Look::TUTORIAL_DIM_ALPHA));  // dims, and takes the other taps

    // Made after the dim, so the card lies over it at full brightness and receives its own taps.
    HomeWidgets::ModeCard endless =
        HomeWidgets::CreateModeCard(*root, "BtnEndless", HomeWidgets::Emoji::INFINITY_SIGN,
                                    "Endless", "Your first discoveries", true, CENTER, playOffset);
    panel->_btnEndless = endless.button;
    endless.button->onClick.Subscribe([handle = engine::Handle<HomeTutorialPanelUI>(panel)] {
        if (handle) {
            handle->OnClickEndless();
        }
    });

    // The hand and the text share this parent, so one SetActive hides both while the dim and the
    // button stay.
    engine::GameObject* hint = CreateStretched(*root, "TutorialEndless");
    panel->_goTutorialEndless = hint;
    // Y grows downwards, so this is the card's bottom edge plus a gap. For a card 200 high at y
    // 100, a gap of 10 and a hand of 80, the top is 210 and the centre passed to CreateRect is
    // 250.
    const float handTop = playOffset.y + Look::MODE_CARD_SIZE.y * 0.5f + Look::TUTORIAL_HAND_GAP;
    engine::GameObject* hand =
        CreateRect(*hint, "Hand", CENTER, {Look::TUTORIAL_HAND_X, handTop + HAND_SIZE * 0.5f},
                   {HAND_SIZE, HAND_SIZE});
    auto* picture = hand->AddComponent<engine::Image>();
    picture->emojiIndex = HomeWidgets::Emoji::POINTING_UP;
    picture->raycastTarget = false;
    hand->AddComponent<FloatingBob>()->Set(Look::TUTORIAL_HAND_BOB,
                                           Look::TUTORIAL_HAND_BOB_SECONDS);
    // Above the button, on a pill of its own: the dimmed screen under it stays quiet.
    const float textCentre =
        playOffset.y - Look::MODE_CARD_SIZE.y * 0.5f - Look::TUTORIAL_NOTE_RISE;
    // TUTORIAL_NOTE_RISE runs from the card's top edge to the middle of the bubble, not to its
    // lower edge, so a taller bubble needs a larger rise to stay off the card.
    engine::GameObject* bubble =
        CreateRect(*hint, "Bubble", CENTER, {0.0f, textCentre}, Look::TUTORIAL_NOTE_SIZE);
    AddBox(*bubble, Style::INK, Look::TUTORIAL_NOTE_RADIUS)->raycastTarget = false;
    CreateLabel(*bubble, "Text", HINT_TEXT,
                {.size = Style::BODY_SIZE, .color = Style::CARD, .bold = true}, CENTER, {},
                Look::TUTORIAL_NOTE_TEXT_BOX);
    return panel;
}

bool HomeTutorialPanelUI::IsPointerShown() const {
    return _goTutorialEndless && _goTutorialEndless->activeSelf();
}

void HomeTutorialPanelUI::OnEnable() {
    // The handle is empty until Build has made the hint, so an earlier enable does nothing. Build
    // sets `_ctx` before the hint, so a hint found here also means that `_ctx` can be used.
    if (engine::GameObject* hint = _goTutorialEndless.Get()) {
        hint->SetActive(_ctx->userData.TutorialIndex() == 0);
    }
}

// The availability check comes before the step is written, so a player who only gets the toast
// stays at step 0 and still sees the pointer next time.
void HomeTutorialPanelUI::OnClickEndless() {
    ModeEntry::SelectMode(*_ctx, "end_less");
    if (!ModeEntry::IsModeAvailable(*_ctx, EGameMode::Endless)) {
        ModeEntry::ShowToast(*_ctx, ModeEntry::COMING_SOON_TOAST);
        return;
    }
    _ctx->userData.SetTutorialIndex(1);
    // The callback keeps only the context pointer, so it does not need the panel once the home
    // screen closes. ChangeGameMode must wait for the load, because it needs the play field's
    // controller.
    ModeEntry::LoadGameScene(_ctx->views, *this, this, [ctx = _ctx] {
        ctx->views.Close(HomeMenu::IDENTIFIER, false);
        ModeEntry::ChangeGameMode(EGameMode::Endless);
    });
}

}  // namespace Varnel
