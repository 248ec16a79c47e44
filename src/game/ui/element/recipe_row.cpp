/*
 * Splits a row's width into three equal cards and two equal sign columns, then places everything
 * by offsets from the row's centre. The pointers to the cards are returned so the caller can fill
 * them with elements later.
 */
#include "game/ui/element/recipe_row.h"

#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/element/element_look.h"
#include "game/ui/element/element_ui_view.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

constexpr ElementUIView::Look SMALL_CARD{.emojiSize = ElementLook::SMALL_EMOJI_SIZE,
                                         .nameSize = ElementLook::SMALL_NAME_SIZE};

}  // namespace

RecipeRowParts CreateRecipeRow(engine::GameObject& row) {
    const engine::Vec2 card = ElementLook::RECIPE_CARD_SIZE;
    // The signs share what the cards leave over, so three cards must be narrower than the row. For
    // example, a 700 wide row with 200 wide cards gives signs of 50 and a step of 250, and the
    // cards span -350 to 350.
    const float signWidth = (ElementLook::RECIPE_ROW_SIZE.x - 3.0f * card.x) / 2.0f;
    const float step = card.x + signWidth;
    const LabelStyle sign{.size = ElementLook::RECIPE_SIGN_SIZE,
                          .color = Style::INK_SOFT,
                          .bold = true,
                          .autoSize = false};

    RecipeRowParts parts;
    parts.first = ElementUIView::Create(row, "Element1", CENTER, {-step, 0.0f}, card, SMALL_CARD);
    CreateLabel(row, "Plus", "+", sign, CENTER, {-step * 0.5f, -ElementLook::NAME_HEIGHT * 0.5f},
                {signWidth, card.y});
    parts.second = ElementUIView::Create(row, "Element2", CENTER, {0.0f, 0.0f}, card, SMALL_CARD);
    CreateLabel(row, "Equals", "=", sign, CENTER, {step * 0.5f, -ElementLook::NAME_HEIGHT * 0.5f},
                {signWidth, card.y});
    parts.result = ElementUIView::Create(row, "Result", CENTER, {step, 0.0f}, card, SMALL_CARD);
    return parts;
}

}  // namespace Varnel
