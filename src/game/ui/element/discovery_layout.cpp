#include "game/ui/element/discovery_layout.h"

#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/element/element_look.h"
#include "game/ui/element/element_ui_view.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

constexpr engine::Vec2 RESULT_SIZE{340.0f, 320.0f};
constexpr float LINE_TOP = RESULT_SIZE.y;
constexpr float LINE_HEIGHT = 96.0f;
constexpr float INGREDIENTS_TOP = LINE_TOP + LINE_HEIGHT;
constexpr float INGREDIENT_GAP = 260.0f;  // between the two ingredient centres' halves
constexpr float STROKE = 4.0f;
const engine::Color LINE_COLOR = Style::INK_SOFT.WithAlpha(0.6f);

void AddStroke(engine::GameObject& parent, const char* name, engine::Vec2 offset,
               engine::Vec2 size) {
    AddBox(*CreateRect(parent, name, TOP, offset, size), LINE_COLOR, STROKE * 0.5f)->raycastTarget =
        false;
}

}  // namespace

DiscoveryParts CreateDiscoveryLayout(engine::GameObject& body) {
    DiscoveryParts parts;
    parts.result = ElementUIView::Create(
        body, "Element", TOP, {}, RESULT_SIZE,
        {.emojiSize = ElementLook::CARD_EMOJI_SIZE, .nameSize = ElementLook::CARD_NAME_SIZE});

    // A fork from the element down to each ingredient.
    engine::GameObject* line = CreateRect(body, "Line", TOP, {0.0f, LINE_TOP},
                                          {2.0f * INGREDIENT_GAP + STROKE, LINE_HEIGHT});
    const float half = LINE_HEIGHT * 0.5f;
    AddStroke(*line, "Stem", {0.0f, 0.0f}, {STROKE, half});
    AddStroke(*line, "Bar", {0.0f, half - STROKE * 0.5f}, {2.0f * INGREDIENT_GAP, STROKE});
    AddStroke(*line, "LeftTick", {-INGREDIENT_GAP, half}, {STROKE, half});
    AddStroke(*line, "RightTick", {INGREDIENT_GAP, half}, {STROKE, half});
    CreateLabel(*line, "Plus", "+",
                {.size = 64.0f, .color = Style::INK_SOFT, .bold = true, .autoSize = false}, TOP,
                {0.0f, LINE_HEIGHT + ElementLook::RECIPE_CARD_SIZE.y * 0.5f - 48.0f},
                {120.0f, 96.0f});
    parts.line = line;

    const ElementUIView::Look small{.emojiSize = ElementLook::SMALL_EMOJI_SIZE,
                                    .nameSize = ElementLook::SMALL_NAME_SIZE};
    parts.first =
        ElementUIView::Create(body, "Ingredient1", TOP, {-INGREDIENT_GAP, INGREDIENTS_TOP},
                              ElementLook::RECIPE_CARD_SIZE, small);
    parts.second =
        ElementUIView::Create(body, "Ingredient2", TOP, {INGREDIENT_GAP, INGREDIENTS_TOP},
                              ElementLook::RECIPE_CARD_SIZE, small);
    return parts;
}

}  // namespace Varnel
