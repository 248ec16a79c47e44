/*
 * Shows how an element is made as a scrolling list of indented lines. Init gathers the state for
 * one element (catalogue, plan, unfound flags, index), and Relayout turns it into rows, sizes the
 * card and reloads the list. The list then asks back through the delegate methods for the row
 * count, height and cells. A tap on a cell leads to Toggle, which records the line's new state and
 * runs Relayout again. Build has to come first, since it sets the context and the row width the
 * others read.
 */
#include "game/ui/element/family_tree_popup.h"

#include "game/progress/found_recipes.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "engine/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_metrics.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/content/all_config.h"
#include "game/content/define.h"
#include "game/content/recipe_helper.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/scene_context.h"
#include "game/progress/user_data.h"
#include "game/ui/element/card_fit.h"
#include "game/ui/element/element_ui_view.h"
#include "game/ui/element/family_tree_look.h"
#include "game/ui/element/family_tree_row_view.h"
#include "game/ui/element/view_calls.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;
namespace Look = FamilyTreeLook;

const std::string EMPTY;

// The elements of the catalogue the player has not made yet (the basics are always made).
FamilyTreeUnfound UnfoundElements(const FamilyTreeCatalogue& catalogue, const UserData& user) {
    // One flag per catalogue element, at the element's index; 1 means not found yet.
    FamilyTreeUnfound unfound(static_cast<size_t>(catalogue.ElementCount()), 0);
    for (int element = 0; element < catalogue.ElementCount(); ++element) {
        const std::string& id = catalogue.Index()->IdAt(element);
        const bool basic = std::find(Define::TIER_1_ELEMENTS.begin(), Define::TIER_1_ELEMENTS.end(),
                                     id) != Define::TIER_1_ELEMENTS.end();
        // Basics are exempt whatever the user data says, so they are never tagged as not found.
        unfound[static_cast<size_t>(element)] = !basic && !user.IsUnlocked(id);
    }
    return unfound;
}

// The taller of a line's picture and name, measured at `scale` times their sizes.
float TextLineHeight(float scale) {
    const float emoji =
        engine::TextMetrics::Measure("Ag", {.size = Look::EMOJI_FONT_SIZE * scale}).y;
    const float name =
        engine::TextMetrics::Measure("Ag", {.size = Look::NAME_SIZE * scale, .bold = true}).y;
    // Picture and name stand side by side, so the taller one decides the line's height.
    return std::max(emoji, name);
}

// The authored line, taller by as much as its text is at the player's text size.
float RowHeightForText() {
    // Only the growth over normal size is added. If the text measures 72 at scale 1 and 90 at the
    // player's scale, the line is 112 + 18 = 130; a scale below 1 leaves it at 112.
    return Look::ROW_HEIGHT +
           std::max(0.0f, TextLineHeight(engine::Text::PlayerScale()) - TextLineHeight(1.0f));
}

std::string Plural(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string Summary(const FamilyTreeLayout& layout) {
    // The order of the checks matters: a negative depth must be caught before it could reach the
    // counting sentence, and an unfound first line wins over its recipe counts.
    if (layout.depth < 0) {
        return "No known way to make it";
    }
    if (!layout.rows.empty() && layout.rows.front().unfound) {
        return "Not found yet";
    }
    if (layout.depth == 0) {
        return "One of the four basics";
    }
    return Plural(layout.recipeCount, "recipe", "recipes") + " from the four basics, " +
           Plural(layout.depth, "step", "steps") + " deep";
}

}  // namespace

FamilyTreePopup* FamilyTreePopup::Build(engine::GameObject& root, const SceneContext& ctx) {
    auto* popup = root.AddComponent<FamilyTreePopup>();
    popup->_ctx = &ctx;
    const PopupFrame frame = CreatePopupFrame(root, Look::MIN_CARD_HEIGHT, "How I got here");
    popup->SetAnimator(frame.animator);
    frame.card->GetComponent<engine::RectTransform>()->SetSizeDelta(
        {Look::CARD_WIDTH, Look::MIN_CARD_HEIGHT});
    popup->_card = frame.card;
    popup->_body = frame.body;
    // The width inside the card's padding; the rows and the indent are worked out from it.
    popup->_rowWidth = Look::CARD_WIDTH - 2.0f * Style::CARD_PADDING;

    popup->_txtSummary = CreateLabel(*frame.body, "Summary", "",
                                     {.size = Look::SUMMARY_SIZE, .color = Style::INK_SOFT}, TOP,
                                     {}, {popup->_rowWidth, Look::SUMMARY_HEIGHT});
    engine::GameObject* viewport = CreateStretched(*frame.body, "Tree");
    viewport->GetComponent<engine::RectTransform>()->SetOffsetMin({0.0f, Look::LIST_TOP});
    auto* scroller = viewport->AddComponent<engine::ScrollList>();
    // The popup is the list's data source; before Init its layout has no rows.
    scroller->SetDelegate(popup);
    popup->_scroller = scroller;

    popup->_btnClose = CreateCardButton(frame, "Close", "Close", ButtonStyle::Primary, 0, 1).button;
    const engine::Handle<FamilyTreePopup> self(popup);
    popup->_btnClose->onClick.Subscribe(engine::IfAlive(self, &FamilyTreePopup::OnClosePressed));
    return popup;
}

void FamilyTreePopup::OnOpen() {
    BasePopup::OnOpen();
    // A first height for the opening; Init later fits the card to the actual lines.
    FitCardHeightToCanvas(*gameObject(), _card.Get(), Look::MIN_CARD_HEIGHT, Look::MAX_CARD_HEIGHT,
                          Look::CANVAS_MARGIN);
}

bool FamilyTreePopup::IsCatalogueCurrent() const {
    const RecipePairIndex& index = _ctx->allConfig.RecipeUsedInConfig().PairIndex();
    // Both the index's address and its element count must match, as row elements are indices into
    // that very table.
    return _catalogue && _catalogue->Index() == &index &&
           _catalogue->ElementCount() == index.IdCount();
}

const FamilyTreeCatalogue& FamilyTreePopup::Catalogue() {
    if (!IsCatalogueCurrent()) {
        // The catalogue keeps referring to this index, which is why IsCatalogueCurrent can compare
        // addresses.
        _catalogue =
            std::make_unique<FamilyTreeCatalogue>(_ctx->allConfig.RecipeUsedInConfig().PairIndex());
    }
    return *_catalogue;
}

void FamilyTreePopup::Init(const std::string& id) {
    _id = id;
    // Taps made on an earlier tree must not open or close lines of this one.
    _toggles.clear();
    const FamilyTreeCatalogue& catalogue = Catalogue();
    const UserData& user = _ctx->userData;
    // Plan, unfound flags and element index all number elements by the same catalogue, so they are
    // renewed together, before Relayout reads them.
    _plan = FamilyTreePlan(catalogue, Define::TIER_1_ELEMENTS, FoundRecipesOf(user));
    _unfound = UnfoundElements(catalogue, user);
    // -1 marks an id the index does not hold; the layout is still rebuilt, so the previous tree
    // does not stay on screen.
    _element = catalogue.Index()->IndexOf(id).value_or(-1);
    if (_element < 0) {
        engine::Log::Warning("FamilyTreePopup: \"", id, "\" is in no recipe");
    }
    Relayout(0.0f);
}

void FamilyTreePopup::FitCardToLines() {
    engine::GameObject* card = _card.Get();
    const engine::GameObject* body = _body.Get();
    if (!card || !body) {
        return;
    }
    // The most the canvas gives, then only what the lines take.
    FitCardHeightToCanvas(*gameObject(), card, Look::MIN_CARD_HEIGHT, Look::MAX_CARD_HEIGHT,
                          Look::CANVAS_MARGIN);
    auto* cardRect = card->GetComponent<engine::RectTransform>();
    // Read after the refit above. Otherwise a height shrunk for a short tree would become the
    // limit and the card could not grow again.
    const float most = cardRect->SizeDelta().y;
    // What the card needs besides its body, such as its padding.
    const float chrome = most - body->GetComponent<engine::RectTransform>()->Size().y;
    // Three lines of 112 take 76 + 336 = 412. With a chrome of 300 that makes 712, raised to the
    // minimum of 760. The limit must not fall below that minimum, as std::clamp needs ordered
    // bounds.
    const float lines = Look::LIST_TOP + static_cast<float>(_layout.rows.size()) * _rowHeight;
    cardRect->SetSizeDelta(
        {cardRect->SizeDelta().x, std::clamp(chrome + lines, Look::MIN_CONTENT_CARD_HEIGHT, most)});
}

void FamilyTreePopup::Toggle(int row) {
    // The row number comes from a cell's callback or a caller, so it is checked against the
    // current layout.
    if (row < 0 || row >= static_cast<int>(_layout.rows.size())) {
        return;
    }
    const FamilyTreeRow& line = _layout.rows[static_cast<size_t>(row)];
    if (!line.made) {
        return;
    }
    // Stores the opposite of what is shown, not of what was stored, so the first tap also works on
    // a line that started closed. The key is the path because row numbers shift when lines above
    // open.
    _toggles[line.path] = !line.open;
    const engine::ScrollList* scroller = _scroller.Get();
    // Replaces the layout, so the reference to the line must not be used after this call.
    Relayout(scroller ? scroller->ScrollPosition() : 0.0f);
}

// The steps build on each other: the card's height needs the new rows and the row height, and the
// list must reload only once rows, height and indent are final.
void FamilyTreePopup::Relayout(float keepPosition) {
    _layout = LayOutFamilyTree(_plan, _element, _toggles, _unfound);
    _rowHeight = RowHeightForText();
    // Opening lines grows the card as far as the canvas allows, closing them shrinks it.
    FitCardToLines();
    // As wide as the deepest line allows, so toggling never shifts the lines sideways.
    const int depth = std::max(1, _layout.depth);
    // With a row width of 900, depth 4 gives 480 / 4 = 120, cut to 60; depth 16 gives 30; depth 30
    // gives 16, raised to 22. Taking the depth as at least 1 avoids dividing by zero for a basic
    // element.
    _indent = std::clamp((_rowWidth - Look::DEEPEST_LINE_WIDTH) / static_cast<float>(depth),
                         Look::MIN_INDENT, Look::MAX_INDENT);
    if (engine::Text* summary = _txtSummary.Get()) {
        summary->SetText(Summary(_layout));
    }
    if (engine::ScrollList* scroller = _scroller.Get()) {
        // Reloads from the top, then goes to the wanted position: 0 for a new tree, the former one
        // after a toggle.
        scroller->ReloadData(0.0f);
        scroller->SetScrollPosition(keepPosition);
    }
}

int FamilyTreePopup::GetNumberOfCells(engine::ScrollList&) {
    return static_cast<int>(_layout.rows.size());
}

float FamilyTreePopup::GetCellViewSize(engine::ScrollList&, int) {
    return _rowHeight;
}

engine::ScrollCellView* FamilyTreePopup::GetCellView(engine::ScrollList& list, int dataIndex, int) {
    const float width = _rowWidth;
    // The cast relies on this identifier being used for FamilyTreeRowView cells only. The width is
    // captured by value, so the factory does not depend on the popup.
    auto* view = static_cast<FamilyTreeRowView*>(list.GetCellView(
        FamilyTreeRowView::CELL_IDENTIFIER, [width](engine::GameObject& container) {
            return FamilyTreeRowView::Create(container, width);
        }));
    const FamilyTreeRow& row = _layout.rows[static_cast<size_t>(dataIndex)];
    view->gameObject()->SetName("Line " + std::to_string(dataIndex));
    // The catalogue may have gone with the scene; the line then shows no element.
    const bool known = IsCatalogueCurrent() && row.element < _catalogue->ElementCount();
    const std::string id = known ? _catalogue->Index()->IdAt(row.element) : std::string();
    std::string tag;
    // A repeated element that is also unfound gets only the repeat tag.
    if (row.repeat) {
        tag = "as above";
    } else if (row.unfound) {
        tag = "not found yet";
    }
    const engine::Handle<FamilyTreePopup> self(this);
    const FamilyTreeRowView::Shape shape{.indent = _indent, .height = _rowHeight};
    const ElementInfo* info = id.empty() ? nullptr : _ctx->gameManager.GetElementInfo(id);
    // The captured index refers to the layout the cell was filled from, so each change of rows has
    // to reload the list. The handle makes a tap after the popup is gone end with the sound.
    view->SetData(row, info, tag, shape, [self, dataIndex] {
        ViewCalls::PlayClickSound();
        if (self) {
            self->Toggle(dataIndex);
        }
    });
    return view;
}

FamilyTreeRowView* FamilyTreePopup::RowView(int row) const {
    const engine::ScrollList* scroller = _scroller.Get();
    // Null passes through the cast unchanged, so a row without a cell yields null.
    return scroller ? static_cast<FamilyTreeRowView*>(scroller->GetCellViewAtDataIndex(row))
                    : nullptr;
}

const std::string& FamilyTreePopup::SummaryText() const {
    return _txtSummary ? _txtSummary->text() : EMPTY;
}

void FamilyTreePopup::OnClosePressed() {
    ViewCalls::PlayClickSound();
    CloseSelf(false);
}

}  // namespace Varnel
