// The home screen's template: title with floating elements at the top, the three mode
// buttons stacked in the middle, library, profile and settings in a row at the bottom,
// and the new player's tutorial panel over everything.
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/common/common_look.h"
#include "game/ui/daily/daily_home_card.h"
#include "game/ui/daily/daily_look.h"
#include "game/ui/home/home_look.h"
#include "game/ui/home/home_menu.h"
#include "game/ui/home/home_tutorial_panel_ui.h"
#include "game/ui/home/home_widgets.h"
#include "services/ads/ad_clear_screen.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;
namespace Emoji = HomeWidgets::Emoji;

namespace Look = HomeLook;
constexpr engine::Vec2 PLAY_OFFSET = Look::PLAY_OFFSET;
constexpr float MODE_SPACING = Look::MODE_SPACING;
constexpr float ROUND_SPACING = Look::ROUND_SPACING;

// A decorative picture near the title. `offset` is taken from the top anchor with y growing
// downwards, and `size` serves as both width and height.
struct Floating {
    int emoji;
    engine::Vec2 offset;
    float size;
    float bobSeconds;
};
// The bob times all differ (1.4 to 2.1 seconds), so the pictures drift in and out of step instead
// of moving as one block.
constexpr Floating FLOATING[] = {
    {CommonLook::STARTING_ELEMENT_PICTURES[0], {-390.0f, 190.0f}, 120.0f, 1.6f},
    {CommonLook::STARTING_ELEMENT_PICTURES[1], {390.0f, 230.0f}, 120.0f, 1.9f},
    {CommonLook::STARTING_ELEMENT_PICTURES[2], {-330.0f, 570.0f}, 96.0f, 2.1f},
    {CommonLook::STARTING_ELEMENT_PICTURES[3], {340.0f, 580.0f}, 96.0f, 1.7f},
    {Emoji::SPARKLES, {0.0f, 130.0f}, 80.0f, 1.4f},
};

// Connects a button to a member function of the view. The click goes through a handle that is
// tested when it fires, so a click that arrives after the view is gone is dropped instead of
// calling through a stale pointer.
void Bind(engine::Button* button, HomeMenu* view, void (HomeMenu::*handler)()) {
    button->onClick.Subscribe([self = engine::Handle<HomeMenu>(view), handler] {
        if (self) {
            (self.Get()->*handler)();
        }
    });
}

}  // namespace

// Creation order matters here: the paper comes first so that everything else lies over it, and the
// tutorial panel comes last so that it covers the finished screen. The view returned still has the
// panel switched off.
HomeMenu* HomeMenu::Build(engine::GameObject& root, const SceneContext& ctx) {
    auto* view = root.AddComponent<HomeMenu>();
    view->_ctx = &ctx;
    // The mode cards reach down to the banner strip: an opened banner would lie over
    // them, so on this screen the banner stays a strip.
    root.AddComponent<services::KeepsScreenClearOfAds>();
    AddBox(root, Style::PAPER);  // the screen's paper; takes the taps that miss a button

    for (const Floating& f : FLOATING) {
        HomeWidgets::CreateFloatingEmoji(root, f.emoji, TOP, f.offset, f.size, f.bobSeconds);
    }
    CreateLabel(root, "Title", "Elemix", {.size = Look::TITLE_SIZE, .bold = true}, TOP,
                {0.0f, Look::TITLE_TOP}, Look::TITLE_BOX);
    CreateLabel(root, "Tagline", "Mix the elements. Discover the world.",
                {.size = Look::TAGLINE_SIZE, .color = Style::INK_SOFT}, TOP,
                {0.0f, Look::TAGLINE_TOP}, Look::TAGLINE_BOX);

    HomeWidgets::ModeCard play =
        HomeWidgets::CreateModeCard(root, "BtnPlay", Emoji::INFINITY_SIGN, "Endless",
                                    "Free crafting, no limits", true, CENTER, PLAY_OFFSET);
    // The subtitle starts as the locked hint while CreateModeCard hands the badge back hidden, so
    // the two do not describe a lock state yet. Both are kept below so that they can be changed
    // together later.
    HomeWidgets::ModeCard minigame = HomeWidgets::CreateModeCard(
        root, "BtnMinigame", Emoji::TROPHY, "Challenge", CHALLENGE_LOCKED_HINT, false, CENTER,
        {PLAY_OFFSET.x, PLAY_OFFSET.y + MODE_SPACING});
    // Third in the stack, two steps under the play card: y is PLAY_OFFSET.y + 2 * MODE_SPACING,
    // where the card above uses one step.
    HomeWidgets::ModeCard hot = HomeWidgets::CreateModeCard(
        root, "BtnHot", Emoji::FIRE, "Hot craft", HOT_LOCKED_HINT, false, CENTER,
        {PLAY_OFFSET.x, PLAY_OFFSET.y + 2.0f * MODE_SPACING});
    // The pulse objects are not stored. Each one is the parent of the object its button sits on,
    // so it can be reached from the button.
    view->_btnPlay = play.button;
    view->_btnMinigame = minigame.button;
    view->_btnHot = hot.button;
    view->_goMinigameLock = minigame.lockBadge;
    view->_txtMinigameHint = minigame.subtitle;
    view->_goHotLock = hot.lockBadge;
    view->_txtHotHint = hot.subtitle;

    DailyHomeCard* daily = DailyHomeCard::Create(root, CENTER, DailyLook::HOME_CARD_OFFSET);
    view->_dailyCard = daily;

    // The row hangs from the bottom anchor, so a negative y lifts it into the screen. The x
    // offsets -ROUND_SPACING, 0 and ROUND_SPACING keep it centred.
    view->_btnLibrary =
        HomeWidgets::CreateRoundButton(root, "BtnLibrary", Emoji::BOOKS, "Library", BOTTOM,
                                       {-ROUND_SPACING, -Look::ROUND_ROW_BOTTOM});
    view->_btnProfile = HomeWidgets::CreateRoundButton(root, "BtnProfile", Emoji::BUST, "Profile",
                                                       BOTTOM, {0.0f, -Look::ROUND_ROW_BOTTOM});
    view->_btnSetting =
        HomeWidgets::CreateRoundButton(root, "BtnSetting", Emoji::GEAR, "Settings", BOTTOM,
                                       {ROUND_SPACING, -Look::ROUND_ROW_BOTTOM});

    // Binding waits until the handles are filled, because these calls take the buttons back out of
    // them.
    Bind(view->_btnPlay.Get(), view, &HomeMenu::OnClickPlay);
    Bind(view->_btnMinigame.Get(), view, &HomeMenu::OnClickMinigame);
    Bind(view->_btnHot.Get(), view, &HomeMenu::OnClickHot);
    Bind(daily->Button(), view, &HomeMenu::OnClickDaily);
    Bind(view->_btnLibrary.Get(), view, &HomeMenu::OnClickLibrary);
    Bind(view->_btnProfile.Get(), view, &HomeMenu::OnClickProfile);
    Bind(view->_btnSetting.Get(), view, &HomeMenu::OnClickSetting);

    // The panel gets the same PLAY_OFFSET as the play card and builds its own card with the same
    // helper and anchor, so its endless button lands exactly over the play button. A change to one
    // position must reach the other.
    HomeTutorialPanelUI* panel = HomeTutorialPanelUI::Build(root, PLAY_OFFSET, ctx);
    view->_goTutorial = panel->gameObject();
    // Off until the menu decides that the player is new. Switching it on later runs the panel's
    // OnEnable, which reads the tutorial step at that moment.
    panel->gameObject()->SetActive(false);
    return view;
}

}  // namespace Varnel
