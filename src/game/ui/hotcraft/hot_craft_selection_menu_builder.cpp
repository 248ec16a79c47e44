// The selection screen's template: top bar and money, then one theme card with its name,
// picture, preview tiles and either the unlock group or Play, the arrows at its sides.
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/playfield/scene_context.h"
#include "game/ui/common/video_mark.h"
#include "game/ui/element/element_ui_view.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/element/round_button.h"
#include "game/ui/endless/currency_panel_ui.h"
#include "game/ui/endless/endless_look.h"
#include "game/ui/hotcraft/hot_craft_look.h"
#include "game/ui/hotcraft/hot_craft_selection_menu.h"
#include "game/ui/hotcraft/theme_picture.h"
#include "game/ui/library/screen_top_bar.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;
namespace Look = HotCraftLook;

constexpr const char* TITLE = "Hot craft";

// Collects what BuildActions creates, so that Build can pass it on to SetParts. The pointers are
// borrowed from the object tree under the card.
struct Actions {
    engine::GameObject* lockGroup = nullptr;
    engine::GameObject* unlockGroup = nullptr;
    engine::Button* unlock = nullptr;
    engine::Button* adsUnlock = nullptr;
    engine::Button* play = nullptr;
    engine::Text* price = nullptr;
};

// Locked: the price with a coin over "Unlock" (money) and a video "Unlock". Unlocked: Play.
Actions BuildActions(engine::GameObject& card) {
    Actions actions;
    const float width = Look::THEME_CARD_SIZE.x;
    // The group starts at the price row and takes the rest of the card's height, so price and
    // buttons show and hide together.
    actions.lockGroup = CreateRect(card, "LockGroup", TOP, {0, Look::PRICE_TOP},
                                   {width, Look::THEME_CARD_SIZE.y - Look::PRICE_TOP});
    engine::GameObject* price =
        CreateRect(*actions.lockGroup, "Price", TOP, {0, 0}, Look::PRICE_SIZE);
    CreateLabel(*price, "Lock", IconMarkup("🔒", "") + " " + SpriteMarkup(EndlessLook::Icon::COIN),
                {.size = Look::PRICE_ICONS_SIZE, .autoSize = false}, {0.0f, 0.5f}, {0, 0},
                {Look::PRICE_ICONS_WIDTH, Look::PRICE_SIZE.y});
    actions.price = CreateLabel(
        *price, "Amount", "0", {.size = Look::PRICE_AMOUNT_SIZE, .bold = true}, {0.0f, 0.5f},
        {Look::PRICE_AMOUNT_LEFT, 0}, {Look::PRICE_AMOUNT_WIDTH, Look::PRICE_SIZE.y});
    // Left alignment fixes where the amount begins: "5" and "1500" start at the same distance from
    // the coin, and longer prices grow to the right.
    actions.price->alignment = engine::TextAlign::Left;
    // Distance of each button's middle from the card's middle. With a width of 200 and a gap of 20
    // it is 110, so the buttons cover -210 to -10 and 10 to 210, leaving exactly the gap between
    // them.
    const float half = (Look::UNLOCK_BUTTON_SIZE.x + Look::UNLOCK_BUTTON_GAP) * 0.5f;
    // ACTIONS_TOP is measured from the card, but these buttons are children of the lock group,
    // which itself starts at PRICE_TOP. Subtracting that puts them level with Play: for a price
    // row at 300 and actions at 360, the offset inside the group is 60.
    const float buttonsTop = Look::ACTIONS_TOP - Look::PRICE_TOP;
    actions.unlock = CreateButton(*actions.lockGroup, "Unlock", "Unlock", ButtonStyle::Primary, TOP,
                                  {-half, buttonsTop}, Look::UNLOCK_BUTTON_SIZE)
                         .button;
    ButtonParts video =
        CreateButton(*actions.lockGroup, "AdsUnlock", VideoMark::Label("Unlock"),
                     ButtonStyle::Secondary, TOP, {half, buttonsTop}, Look::UNLOCK_BUTTON_SIZE);
    // Recolours the secondary style after creation; outline and label share the reward colour,
    // which sets the video unlock apart from the money one.
    video.face->outlineColor = Style::REWARD;
    video.label->color = Style::REWARD;
    actions.adsUnlock = video.button;

    // Begins at ACTIONS_TOP itself, so Play sits at offset 0 inside it. Both groups are left as
    // created here; SetData picks the one to show each time a theme is drawn.
    actions.unlockGroup = CreateRect(card, "UnlockGroup", TOP, {0, Look::ACTIONS_TOP},
                                     {width, Look::PLAY_BUTTON_SIZE.y});
    ButtonParts play = CreateButton(*actions.unlockGroup, "Play", "Play", ButtonStyle::Primary, TOP,
                                    {0, 0}, Look::PLAY_BUTTON_SIZE);
    play.label->fontSize = Look::PLAY_TEXT_SIZE;
    actions.play = play.button;
    return actions;
}

// Over the picture's top right corner: a theme the player has won.
engine::GameObject* BuildCompletedMark(engine::GameObject& card) {
    engine::GameObject* mark = CreateRect(
        card, "Completed", TOP,
        {Look::COMPLETED_MARK_X, Look::SELECTION_PICTURE_TOP + Look::COMPLETED_MARK_INSET},
        Look::COMPLETED_MARK_SIZE);
    // A corner radius of half the height gives fully round ends, for instance 20 on a mark 40
    // high. The box is no raycast target, so it does not catch presses meant for what lies under
    // it.
    AddBox(*mark, Style::SUCCESS, Look::COMPLETED_MARK_SIZE.y * 0.5f)->raycastTarget = false;
    AddLabel(*mark, "✓ Completed", {.size = Style::SMALL_SIZE, .color = Style::CARD, .bold = true});
    // Hidden until SetData finds the shown theme completed in the save.
    mark->SetActive(false);
    return mark;
}

// The title and the tiles are returned together because SetData updates both from the same theme.
struct Preview {
    engine::Text* title = nullptr;
    std::vector<ElementUIView*> tiles;
};

Preview BuildPreview(engine::GameObject& card) {
    Preview preview;
    preview.title = CreateLabel(card, "PreviewTitle", "",
                                {.size = Style::SMALL_SIZE, .color = Style::INK_SOFT, .bold = true},
                                TOP, {0, Look::PREVIEW_TITLE_TOP}, Look::PREVIEW_TITLE_BOX);
    std::vector<ElementUIView*>& tiles = preview.tiles;
    // The tiles are made once and reused for each theme, so PREVIEW_TILES is the most elements a
    // preview can show. They all start at the same spot in the middle; SetData spreads out the
    // ones it needs and hides the others.
    for (int k = 0; k < Look::PREVIEW_TILES; ++k) {
        tiles.push_back(ElementUIView::Create(
            card, "Preview" + std::to_string(k), TOP, {0, Look::PREVIEW_TOP},
            Look::PREVIEW_TILE_SIZE,
            {.emojiSize = Look::PREVIEW_EMOJI_SIZE, .nameSize = Look::PREVIEW_NAME_SIZE}));
    }
    return preview;
}

}  // namespace

// Creates the whole screen under `root` and returns the menu component added there. Texts start
// empty or with a placeholder, since no theme is chosen until OnOpen.
HotCraftSelectionMenu* HotCraftSelectionMenu::Build(engine::GameObject& root,
                                                    const SceneContext& ctx) {
    auto* menu = root.AddComponent<HotCraftSelectionMenu>();
    // Only the address is kept, so `ctx` must outlive the menu; OnOpen and the click handlers read
    // it without a check.
    menu->_ctx = &ctx;
    AddScreenBackground(root);
    const ScreenTopBar top = CreateScreenTopBar(root, TITLE);
    // The pill is given the user data directly and is not among the Parts, so the menu's own
    // refreshes do not touch it.
    CreateMoneyPill(root, ctx.userData, TOP, {0, Look::MONEY_TOP}, Look::MONEY_SIZE);

    engine::GameObject* card = CreateRect(root, "ThemeCard", CENTER, {0, Look::THEME_CARD_CENTER_Y},
                                          Look::THEME_CARD_SIZE);
    engine::Image* face = AddBox(*card, Style::CARD, Style::CARD_RADIUS);
    face->shadow = Look::THEME_CARD_SHADOW;
    engine::Text* name =
        CreateLabel(*card, "ThemeName", "", {.size = Style::TITLE_SIZE, .bold = true}, TOP,
                    {0, Look::THEME_NAME_TOP}, Look::THEME_NAME_BOX);
    engine::Text* page =
        CreateLabel(*card, "Page", "", {.size = Style::SMALL_SIZE, .color = Style::INK_SOFT}, TOP,
                    {0, Look::THEME_PAGE_TOP}, Look::THEME_PAGE_BOX);
    ThemePicture* picture =
        ThemePicture::Create(*card, ctx.hotModeManager, "ThemePicture", TOP,
                             {0, Look::SELECTION_PICTURE_TOP}, Look::SELECTION_PICTURE_SIZE);
    // Centres the arrows on the picture's height. With the picture at 200, 400 high, and a button
    // of 80, the top is 200 + 160 = 360, so the button's middle falls at 400, the same as the
    // picture's.
    const float arrowTop =
        Look::SELECTION_PICTURE_TOP + (Look::SELECTION_PICTURE_SIZE.y - ROUND_BUTTON_SIZE) * 0.5f;
    // How far the arrows are pushed outwards: half a button less the inset, so 30 for a button of
    // 80 and an inset of 10. Prev hangs on the left edge and moves by -30, Next on the right edge
    // by +30, which keeps the two mirrored.
    const float arrowOut = ROUND_BUTTON_SIZE * 0.5f - Look::ARROW_INSET;
    const RoundButtonParts prev =
        CreateRoundButton(*card, "Prev", "‹", {0.0f, 0.0f}, {-arrowOut, arrowTop});
    const RoundButtonParts next =
        CreateRoundButton(*card, "Next", "›", {1.0f, 0.0f}, {arrowOut, arrowTop});
    engine::GameObject* completed = BuildCompletedMark(*card);
    const Preview preview = BuildPreview(*card);
    const Actions actions = BuildActions(*card);

    // Designated initialisers must follow the order in which Parts declares its members; a member
    // moved there has to move here too. The greyed faces of the round buttons become the marks
    // that UpdateButtonInteractable shows at the ends of the table.
    menu->SetParts({.back = top.back,
                    .setting = top.settings,
                    .next = next.parts.button,
                    .prev = prev.parts.button,
                    .play = actions.play,
                    .unlock = actions.unlock,
                    .adsUnlock = actions.adsUnlock,
                    .disableNext = next.greyedFace,
                    .disablePrev = prev.greyedFace,
                    .lockGroup = actions.lockGroup,
                    .unlockGroup = actions.unlockGroup,
                    .theme = picture,
                    .elementViews = preview.tiles,
                    .themeName = name,
                    .unlockPrice = actions.price,
                    .page = page,
                    .previewTitle = preview.title,
                    .completed = completed});
    return menu;
}

}  // namespace Varnel
