/*
 * Assembles the element panel's object tree and wires its pieces together, with the page buttons
 * added in a second step. BuildElementPanel creates the search field, page list, gutters, dots and
 * touch blocker inside one card, then hands the working pieces to ElementPanelUI through SetParts.
 * The parts it returns go to BuildPanelPageButtons, which needs the panel, the holder and both
 * gutters. No ids are supplied here: the list gets its delegate and first content from
 * ElementPanelUI::Init.
 */
#include "game/ui/endless/element_panel_builder.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/endless/element_panel_page_view.h"
#include "game/ui/endless/element_panel_ui.h"
#include "game/ui/endless/endless_look.h"
#include "game/ui/endless/flick_snap.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;
namespace Look = EndlessLook;

constexpr float PANEL_WIDTH = 1080.0f - 2 * Look::SAFE_MARGIN;
constexpr float INNER_WIDTH = PANEL_WIDTH - 2 * Look::PANEL_PADDING;
// The grid starts below the search field: the card's padding, the field's height, then one gap.
// The gutters share this top, which keeps the arrows level with the grid.
constexpr float GRID_TOP = Look::PANEL_PADDING + Look::SEARCH_HEIGHT + Look::PANEL_GAP;
// What the two gutters leave over, so gutter, grid and gutter together fill exactly INNER_WIDTH.
constexpr float GRID_WIDTH = INNER_WIDTH - 2 * Look::ARROW_WIDTH;
constexpr const char* SEARCH_PLACEHOLDER = "Search elements";

engine::InputField* BuildSearchField(engine::GameObject& holder) {
    engine::GameObject* go = CreateRect(holder, "Search", TOP, {0, Look::PANEL_PADDING},
                                        {INNER_WIDTH, Look::SEARCH_HEIGHT});
    // A corner radius of half the height rounds the ends into full half circles.
    engine::Image* face = AddBox(*go, Look::TILE_FACE, Look::SEARCH_HEIGHT * 0.5f);
    face->outlineWidth = Look::SEARCH_OUTLINE_WIDTH;
    face->outlineColor = Style::TRACK;
    auto* field = go->AddComponent<engine::InputField>();
    field->characterLimit = 32;

    // The icon lies on top of the field, so it must not take touches: a tap on it should still
    // start editing.
    engine::Text* icon =
        CreateLabel(*go, "Icon", "<sprite index=" + std::to_string(Look::Icon::MAGNIFIER) + ">",
                    {.size = Look::SEARCH_ICON_SIZE}, {0.0f, 0.5f}, {Look::SEARCH_ICON_LEFT, 0},
                    {Look::SEARCH_ICON_BOX, Look::SEARCH_ICON_BOX});
    icon->raycastTarget = false;
    // Typed text, placeholder and caret all live in this area, so one pair of insets keeps them
    // clear of the icon on the left and the edge on the right. The right inset is negative because
    // it is measured inwards from the right edge.
    engine::GameObject* textArea = CreateStretched(*go, "Text");
    textArea->GetComponent<engine::RectTransform>()->SetOffsetMin({Look::SEARCH_TEXT_LEFT, 0});
    textArea->GetComponent<engine::RectTransform>()->SetOffsetMax({-Look::SEARCH_TEXT_RIGHT, 0});
    // Without auto-sizing, text and placeholder keep the same size however long the input gets.
    engine::Text* text = AddLabel(*textArea, "", {.size = Style::BODY_SIZE, .autoSize = false});
    text->alignment = engine::TextAlign::Left;
    engine::Text* placeholder =
        AddLabel(*CreateStretched(*textArea, "Placeholder"), SEARCH_PLACEHOLDER,
                 {.size = Style::BODY_SIZE, .color = Style::INK_SOFT, .autoSize = false});
    placeholder->alignment = engine::TextAlign::Left;
    engine::GameObject* caret =
        CreateRect(*textArea, "Caret", {0.0f, 0.5f}, {0, 0}, Look::SEARCH_CARET_SIZE);
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    field->SetCaret(AddBox(*caret, Style::ACCENT));
    return field;
}

// Creates the list without a delegate. ElementPanelUI becomes its delegate in Init and supplies
// the number, size and content of the pages.
engine::ScrollList* BuildPages(engine::GameObject& holder) {
    engine::GameObject* go =
        CreateRect(holder, "Pages", TOP, {0, GRID_TOP}, {GRID_WIDTH, Look::GRID_HEIGHT});
    auto* scroller = go->AddComponent<engine::ScrollList>();
    scroller->scrollDirection = engine::ScrollDirection::Horizontal;
    // Pages move only as whole pages (FlickSnap): no coasting after the finger lifts.
    scroller->inertia = false;
    return scroller;
}

engine::GameObject* BuildGutter(engine::GameObject& holder, const std::string& name, float x) {
    return CreateRect(holder, name, TOP, {x, GRID_TOP}, {Look::ARROW_WIDTH, Look::GRID_HEIGHT});
}

}  // namespace

// The panel comes back wired but empty: the caller still has to call Init on it, and
// BuildPanelPageButtons if it wants arrows in the gutters.
ElementPanelParts BuildElementPanel(engine::GameObject& parent, const SceneContext& ctx) {
    engine::GameObject* root = CreateRect(parent, "ElementPanel", BOTTOM, {0, -Look::PANEL_BOTTOM},
                                          {PANEL_WIDTH, Look::PANEL_HEIGHT});
    engine::GameObject* holder = CreateStretched(*root, "Holder");
    engine::Image* card = AddBox(*holder, Style::CARD, Look::PANEL_RADIUS);
    card->shadow = Look::PANEL_SHADOW;

    ElementPanelParts parts;
    parts.holder = holder;
    engine::InputField* search = BuildSearchField(*holder);
    engine::ScrollList* scroller = BuildPages(*holder);
    auto* flick = scroller->gameObject()->AddComponent<FlickSnap>();
    flick->SetScroller(scroller);
    flick->SetSnap(engine::Ease::OutCubic, Look::PAGE_SNAP_SECONDS);
    flick->SetMinDelta(Look::FLICK_MIN_DELTA);
    // Half the grid plus half a gutter, the distance between their centres. With a grid 800 wide
    // and gutters of 60 this gives 430, so the right gutter spans 400 to 460 and touches the
    // grid's edge.
    const float gutterX = 0.5f * (GRID_WIDTH + Look::ARROW_WIDTH);
    parts.leftGutter = BuildGutter(*holder, "LeftGutter", -gutterX);
    parts.rightGutter = BuildGutter(*holder, "RightGutter", gutterX);

    engine::GameObject* dots = CreateRect(*holder, "PageDots", BOTTOM, {0, -Look::PANEL_PADDING},
                                          {INNER_WIDTH, Look::DOTS_HEIGHT});
    // One dot for each index from 0 to MAX_UI_PAGE_INDEX, hence the + 1. The panel caps the pages
    // it announces at the same constant, so each announced page has a dot of its own.
    ElementPanelPageView::Build(*dots, ElementPanelUI::MAX_UI_PAGE_INDEX + 1);

    // Over the whole card while a page glides: no tile can be pressed mid-move.
    engine::GameObject* blocker = CreateStretched(*holder, "RaycastBlocker");
    // Fully transparent, yet still a box that takes touches, which is all the blocker is for.
    AddBox(*blocker, engine::Color{0, 0, 0, 0});
    // Starts inactive so the tiles can be pressed. ElementPanelUI switches it on when a flick
    // starts and off when it ends.
    blocker->SetActive(false);

    parts.panel = root->AddComponent<ElementPanelUI>();
    // Rows and columns are left at the defaults of Parts, three by three. Other values would also
    // need a grid height to match.
    parts.panel->SetParts(ctx, {.inputField = search,
                                .scroller = scroller,
                                .flickSnap = flick,
                                .rectHolder = holder->GetComponent<engine::RectTransform>(),
                                .raycastBlocker = blocker});
    return parts;
}

namespace {

// The button fills its whole gutter, so the touch area is larger than the round face drawn in the
// middle. The group sits on the button's own object, so its alpha covers face and glyph together.
engine::Button* BuildPageButton(engine::GameObject& gutter, const std::string& name,
                                const std::string& glyph) {
    engine::GameObject* go = CreateStretched(gutter, name);
    AddBox(*go, engine::Color{0, 0, 0, 0});
    go->AddComponent<engine::CanvasGroup>();  // greys the arrow out at the ends
    auto* button = go->AddComponent<engine::Button>();
    button->pressScale = Look::ARROW_PRESS_SCALE;
    const engine::Vec2 faceBox{Look::ARROW_FACE_SIZE, Look::ARROW_FACE_SIZE};
    engine::GameObject* face = CreateRect(*go, "Face", CENTER, {0, 0}, faceBox);
    // The face lets touches through to the transparent box behind it, which belongs to the button.
    AddBox(*face, Look::TILE_FACE, engine::RoundedRectCommand::PILL)->raycastTarget = false;
    CreateLabel(*face, "Glyph", glyph,
                {.size = Look::ARROW_GLYPH_SIZE, .color = Style::INK_SOFT, .bold = true}, CENTER,
                {0, -Look::ARROW_GLYPH_LIFT}, faceBox);
    return button;
}

// Sets both the behaviour and the look, since blocking clicks and fading the arrow are separate
// settings. A button that is gone is skipped.
void SetPageButtonEnabled(engine::Button* button, bool enabled) {
    if (!button) {
        return;
    }
    button->interactable = enabled;
    if (auto* group = button->gameObject()->GetComponent<engine::CanvasGroup>()) {
        group->alpha = enabled ? 1.0f : EndlessLook::ARROW_DISABLED_ALPHA;
    }
}

}  // namespace

void PanelPageButtons::LateUpdate() {
    // Once the panel is destroyed the handle gives null and both arrows are disabled.
    const ElementPanelUI* owner = panel.Get();
    SetPageButtonEnabled(prev.Get(), owner && owner->HasPreviousPage());
    SetPageButtonEnabled(next.Get(), owner && owner->HasNextPage());
}

// Call it once per panel, after BuildElementPanel: each call adds another component and another
// pair of buttons.
PanelPageButtons* BuildPanelPageButtons(const ElementPanelParts& parts) {
    auto* pages = parts.holder->AddComponent<PanelPageButtons>();
    pages->panel = parts.panel;
    pages->prev = BuildPageButton(*parts.leftGutter, "PrevPage", "\u2039");
    pages->next = BuildPageButton(*parts.rightGutter, "NextPage", "\u203A");
    // The click handlers hold a handle instead of the raw pointer, so a click that comes after the
    // panel is gone does nothing.
    const engine::Handle<ElementPanelUI> owner(parts.panel);
    for (const auto& [button, isLeft] :
         {std::pair{pages->prev.Get(), true}, {pages->next.Get(), false}}) {
        // The flag is copied into the handler because the pair it comes from is a temporary that
        // ends with the loop. The turn is handed to FlickSnap, so the button doesn't scroll the
        // list itself.
        button->onClick.Subscribe([owner, isLeft = isLeft] {
            if (FlickSnap* flick = owner ? owner->GetFlickSnap() : nullptr) {
                flick->Flick(isLeft);
            }
        });
    }
    return pages;
}

}  // namespace Varnel
