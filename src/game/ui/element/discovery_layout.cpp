/*
 * Builds, under a popup's body, a large result card, a fork of thin strokes below it and two
 * smaller ingredient cards at the fork's ends. All offsets are measured from the top of their
 * parent, with y growing downwards. The caller gets pointers to the three cards and to the fork's
 * object; the cards come back without data, so it fills them afterwards.
 */
#include "game/ui/element/discovery_layout.h"

#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/element/element_look.h"
#include "game/ui/element/element_ui_view.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

void AddStroke(engine::GameObject& parent, const char* name, engine::Vec2 offset,
               engine::Vec2 size) {
    // A corner radius of half the stroke rounds the ends. Strokes are no raycast targets, so they
    // take no touches.
    AddBox(*CreateRect(parent, name, TOP, offset, size), ElementLook::DISCOVERY_LINE_COLOR,
           ElementLook::DISCOVERY_STROKE * 0.5f)
        ->raycastTarget = false;
}

}  // namespace

DiscoveryParts CreateDiscoveryLayout(engine::GameObject& body) {
    DiscoveryParts parts;
    // Takes the body's top 320 units; the fork follows at 320 and the ingredients at 416, ending
    // at 624, inside DISCOVERY_HEIGHT.
    parts.result = ElementUIView::Create(
        body, "Element", TOP, {}, ElementLook::LARGE_CARD_SIZE,
        {.emojiSize = ElementLook::CARD_EMOJI_SIZE, .nameSize = ElementLook::CARD_NAME_SIZE});

    // A fork from the element down to each ingredient.
    engine::GameObject* line =
        CreateRect(body, "Line", TOP, {0.0f, ElementLook::DISCOVERY_LINE_TOP},
                   {2.0f * ElementLook::DISCOVERY_INGREDIENT_GAP + ElementLook::DISCOVERY_STROKE,
                    ElementLook::DISCOVERY_LINE_HEIGHT});
    // Half of 96 is 48: the stem covers 0 to 48, the ticks 48 to 96, and the bar is raised by half
    // its stroke to 46 so that it is centred on the joint.
    const float half = ElementLook::DISCOVERY_LINE_HEIGHT * 0.5f;
    AddStroke(*line, "Stem", {0.0f, 0.0f}, {ElementLook::DISCOVERY_STROKE, half});
    AddStroke(*line, "Bar", {0.0f, half - ElementLook::DISCOVERY_STROKE * 0.5f},
              {2.0f * ElementLook::DISCOVERY_INGREDIENT_GAP, ElementLook::DISCOVERY_STROKE});
    AddStroke(*line, "LeftTick", {-ElementLook::DISCOVERY_INGREDIENT_GAP, half},
              {ElementLook::DISCOVERY_STROKE, half});
    AddStroke(*line, "RightTick", {ElementLook::DISCOVERY_INGREDIENT_GAP, half},
              {ElementLook::DISCOVERY_STROKE, half});
    // Lies below the line's own 96 units, at 96 + 104 - 48 = 152, yet is its child, so hiding the
    // line hides the "+" too.
    CreateLabel(*line, "Plus", "+",
                {.size = ElementLook::RECIPE_SIGN_SIZE,
                 .color = Style::INK_SOFT,
                 .bold = true,
                 .autoSize = false},
                TOP,
                {0.0f, ElementLook::DISCOVERY_LINE_HEIGHT + ElementLook::RECIPE_CARD_SIZE.y * 0.5f -
                           ElementLook::DISCOVERY_PLUS_LIFT},
                ElementLook::DISCOVERY_PLUS_BOX);
    parts.line = line;

    const ElementUIView::Look small{.emojiSize = ElementLook::SMALL_EMOJI_SIZE,
                                    .nameSize = ElementLook::SMALL_NAME_SIZE};
    parts.first = ElementUIView::Create(
        body, "Ingredient1", TOP,
        {-ElementLook::DISCOVERY_INGREDIENT_GAP, ElementLook::DISCOVERY_INGREDIENTS_TOP},
        ElementLook::RECIPE_CARD_SIZE, small);
    parts.second = ElementUIView::Create(
        body, "Ingredient2", TOP,
        {ElementLook::DISCOVERY_INGREDIENT_GAP, ElementLook::DISCOVERY_INGREDIENTS_TOP},
        ElementLook::RECIPE_CARD_SIZE, small);
    return parts;
}

}  // namespace Varnel
