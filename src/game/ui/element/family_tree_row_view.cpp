/*
 * Draws one line of an indented tree of ingredients as a cell of a scrolling list. Create builds
 * the child objects once, and SetData fills and places them for a row, so a cell can be refilled
 * with a different row. Positions run left to right from the row's level: mark, picture, name,
 * with the tag held at the right edge. SetData ends in PlaceGuides, which works out the joining
 * lines as segments and lays them on pieces that Guide keeps from one filling to the next.
 */
#include "game/ui/element/family_tree_row_view.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/draw_command.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/element/family_tree_look.h"
#include "game/ui/element/icon_markup.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;
namespace Look = FamilyTreeLook;

constexpr const char* OPEN_MARK = "▾";
constexpr const char* CLOSED_MARK = "▸";
// The text getters return references, so their fallback has to outlive the call.
const std::string EMPTY;

// The centre of the mark column of `level`.
float MarkCentre(int level, float indent) {
    // With an indent of 20, level 2 gives 40 plus half a mark.
    return static_cast<float>(level) * indent + Look::MARK_SIZE * 0.5f;
}

struct Segment {
    engine::Vec2 at;  // top-left, in the line
    engine::Vec2 size;
};

// `go` must have a RectTransform. `at` counts from the anchor given at creation, so a zero x puts
// the mark at the left edge but the tag at the right one.
void Place(engine::GameObject& go, engine::Vec2 at, engine::Vec2 size) {
    auto* rect = go.GetComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
}

}  // namespace

FamilyTreeRowView* FamilyTreeRowView::Create(engine::GameObject& container, float width) {
    engine::GameObject* go = CreateRect(container, "Row", TOP_LEFT, {}, {width, Look::ROW_HEIGHT});
    auto* view = go->AddComponent<FamilyTreeRowView>();
    view->cellIdentifier = CELL_IDENTIFIER;
    view->_width = width;

    // Clear, but it takes the line's touches.
    engine::GameObject* background = CreateStretched(*go, "Background");
    engine::Image* face = AddBox(*background, Style::CARD.WithAlpha(0.0f), Look::ROW_RADIUS);
    view->_background = background;
    view->_guides = CreateStretched(*go, "Guides");
    view->_mark = CreateRect(*go, "Mark", LEFT, {}, {Look::MARK_SIZE, Look::MARK_SIZE});
    // Left out of raycasts, so that a touch on the mark goes to the background behind it.
    AddBox(*view->_mark, Look::MARK_COLOR, engine::RoundedRectCommand::PILL)->raycastTarget = false;
    view->_txtMark = AddLabel(
        *CreateStretched(*view->_mark, "Glyph"), CLOSED_MARK,
        {.size = Look::MARK_GLYPH_SIZE, .color = Style::ACCENT, .bold = true, .autoSize = false});
    view->_txtEmoji =
        CreateLabel(*go, "Emoji", "", {.size = Look::EMOJI_FONT_SIZE, .autoSize = false}, LEFT, {},
                    {Look::EMOJI_SIZE, Look::EMOJI_SIZE});
    view->_txtName = CreateLabel(*go, "Name", "", {.size = Look::NAME_SIZE}, LEFT, {},
                                 {width, Look::ROW_HEIGHT});
    view->_txtName->alignment = engine::TextAlign::Left;
    view->_txtTag = CreateLabel(*go, "Tag", "", {.size = Look::TAG_SIZE, .color = Style::INK_SOFT},
                                {1.0f, 0.5f}, {}, {Look::TAG_WIDTH, Look::ROW_HEIGHT});
    view->_txtTag->alignment = engine::TextAlign::Right;

    view->_button = go->AddComponent<engine::Button>();
    view->_button->SetTargetGraphic(face);
    view->_button->pressScale = Look::ROW_PRESS_SCALE;
    // The click action holds a handle, not the raw pointer, so a click that comes after the line
    // is destroyed does nothing.
    const engine::Handle<FamilyTreeRowView> self(view);
    view->_button->onClick.Subscribe([self] {
        if (FamilyTreeRowView* row = self.Get(); row && row->_onTap) {
            // A copy: the tap refills the list, and with it this line's action.
            const std::function<void()> tap = row->_onTap;
            tap();
        }
    });
    return view;
}

void FamilyTreeRowView::SetData(const FamilyTreeRow& row, const ElementInfo* info,
                                const std::string& tag, Shape shape, std::function<void()> onTap) {
    // `row.made` decides whether the line can open. Without it the line gets no action, a button
    // that can't be pressed and no mark.
    _onTap = row.made ? std::move(onTap) : nullptr;
    _button->interactable = row.made;
    const float left = static_cast<float>(row.level) * shape.indent;
    // The picture grows with its line, so a larger text keeps it whole.
    const float emojiSize = Look::EMOJI_SIZE + std::max(0.0f, shape.height - Look::ROW_HEIGHT);
    _mark->SetActive(row.made);
    Place(*_mark.Get(), {left, 0.0f}, {Look::MARK_SIZE, Look::MARK_SIZE});
    _txtMark->SetText(row.open ? OPEN_MARK : CLOSED_MARK);

    // The mark's room is kept even when the mark is hidden, so pictures on the same level line up.
    const float emojiLeft = left + Look::MARK_SIZE + Look::GAP;
    Place(*_txtEmoji->gameObject(), {emojiLeft, 0.0f}, {emojiSize, emojiSize});
    _txtEmoji->SetText(info ? SpriteMarkup(info->symbolIndex) : "?");

    const float nameLeft = emojiLeft + emojiSize + Look::GAP;
    // On a line deep enough to squeeze the name, the tag gives way.
    const bool showTag =
        !tag.empty() && _width - nameLeft - Look::TAG_WIDTH - Look::GAP >= Look::MIN_NAME_WIDTH;
    const float tagRoom = showTag ? Look::TAG_WIDTH + Look::GAP : 0.0f;
    const float nameWidth = std::max(Look::MIN_NAME_WIDTH, _width - nameLeft - tagRoom);
    Place(*_txtName->gameObject(), {nameLeft, 0.0f}, {nameWidth, shape.height});
    Place(*_txtTag->gameObject(), {}, {Look::TAG_WIDTH, shape.height});
    // The name is escaped so that its characters are drawn as they are, while the picture's text
    // is meant to be read as markup.
    _txtName->SetText(info ? engine::Text::EscapeMarkup(info->name) : "?");
    _txtName->bold = row.level == 0;
    // Set even when hidden, or a reused line would keep the tag of its former row.
    _txtTag->SetText(showTag ? tag : std::string());
    PlaceGuides(row, shape);
}

// Adds pieces until `index` exists: asking for 3 when there is one piece makes three more. A
// reused piece still has its old place and may be inactive, so the caller sets both.
engine::GameObject* FamilyTreeRowView::Guide(size_t index) {
    while (_guidePieces.size() <= index) {
        engine::GameObject* piece = CreateRect(*_guides.Get(), "Guide", TOP_LEFT, {}, {});
        AddBox(*piece, Look::GUIDE_COLOR)->raycastTarget = false;
        _guidePieces.emplace_back(piece);
    }
    return _guidePieces[index].Get();
}

// `row.path` holds a character per level below the root, '0' for a first ingredient, and must be
// at least `row.level` long. For level 3 and path "010", column 0 gets a full line, column 1 none,
// and column 2 a full line with the branch to this row.
void FamilyTreeRowView::PlaceGuides(const FamilyTreeRow& row, Shape shape) {
    const float indent = shape.indent;
    const float height = shape.height;
    const float half = height * 0.5f;
    const float w = Look::GUIDE_WIDTH;
    auto vertical = [&](int level, float top, float bottom) {
        return Segment{{MarkCentre(level, indent) - w * 0.5f, top}, {w, bottom - top}};
    };
    std::vector<Segment> segments;
    // Lines of the levels above that go on past this one to a second ingredient.
    for (int level = 1; level < row.level; ++level) {
        // '0' means the ancestor on this level has a sibling further down, so its line must cross
        // this row to reach it.
        if (row.path[static_cast<size_t>(level - 1)] == '0') {
            segments.push_back(vertical(level - 1, 0.0f, height));
        }
    }
    if (row.level > 0) {
        const bool firstIngredient = row.path.back() == '0';
        // A second ingredient is the last child, so its line stops at the middle, where the branch
        // leaves.
        segments.push_back(vertical(row.level - 1, 0.0f, firstIngredient ? height : half));
        const float from = MarkCentre(row.level - 1, indent);
        // The branch stops at the mark's left edge, or crosses the empty mark slot to reach the
        // picture. The clamp below keeps the length from going negative when the indent is under
        // half a mark.
        const float to =
            static_cast<float>(row.level) * indent + (row.made ? 0.0f : Look::MARK_SIZE);
        segments.push_back({{from, half - w * 0.5f}, {std::max(0.0f, to - from), w}});
    }
    if (row.open) {
        // Runs from under the mark to the bottom edge, in the same column where the children's own
        // lines begin.
        segments.push_back(vertical(row.level, half + Look::MARK_SIZE * 0.5f, height));
    }
    for (size_t i = 0; i < segments.size(); ++i) {
        engine::GameObject* piece = Guide(i);
        piece->SetActive(true);
        Place(*piece, segments[i].at, segments[i].size);
    }
    // Hides pieces left over from a former row that needed more of them.
    for (size_t i = segments.size(); i < _guidePieces.size(); ++i) {
        if (engine::GameObject* piece = _guidePieces[i].Get()) {
            piece->SetActive(false);
        }
    }
}

const std::string& FamilyTreeRowView::NameText() const {
    return _txtName ? _txtName->text() : EMPTY;
}

const std::string& FamilyTreeRowView::MarkText() const {
    // A hidden mark still holds a glyph, so its active state is checked before the text is given
    // out.
    return _mark && _mark->activeSelf() && _txtMark ? _txtMark->text() : EMPTY;
}

const std::string& FamilyTreeRowView::TagText() const {
    return _txtTag ? _txtTag->text() : EMPTY;
}

}  // namespace Varnel
