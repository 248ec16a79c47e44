/*
 * Builds a pill-shaped search field from view-builder parts and hands it back with its input
 * component already wired. The icon takes a fixed strip at the left and the text area stretches
 * over what remains. Typed text, placeholder and caret all hang under that area, so they share its
 * left edge.
 */
#include "game/ui/library/search_field.h"

#include "engine/core/game_object.h"
#include "engine/render/draw_command.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/library/library_look.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

constexpr float ICON_WIDTH = LibraryLook::SEARCH_ICON_WIDTH;

}  // namespace

engine::InputField* CreateSearchField(engine::GameObject& root, float top) {
    engine::GameObject* go = CreateRect(root, "Search", TOP, {0.0f, top},
                                        {LibraryLook::SEARCH_WIDTH, SEARCH_FIELD_HEIGHT});
    engine::Image* face = AddBox(*go, Style::CARD, engine::RoundedRectCommand::PILL);
    face->outlineWidth = LibraryLook::SEARCH_OUTLINE_WIDTH;
    face->outlineColor = Style::TRACK;
    auto* input = go->AddComponent<engine::InputField>();
    input->characterLimit = 40;

    // The box starts SEARCH_ICON_LEFT in and is narrower by the same amount, so its right edge
    // lands on ICON_WIDTH, from which the text area measures its gap.
    CreateLabel(*go, "Icon", IconMarkup("🔍", ""),
                {.size = LibraryLook::SEARCH_ICON_SIZE, .autoSize = false}, {0.0f, 0.5f},
                {LibraryLook::SEARCH_ICON_LEFT, 0.0f},
                {ICON_WIDTH - LibraryLook::SEARCH_ICON_LEFT, SEARCH_FIELD_HEIGHT});
    engine::GameObject* textArea = CreateStretched(*go, "Text");
    textArea->GetComponent<engine::RectTransform>()->SetOffsetMin(
        {ICON_WIDTH + LibraryLook::SEARCH_TEXT_GAP, 0.0f});
    // Offsets on a stretched rectangle are measured from the parent's edges, so the right inset
    // has to be negative to pull that edge inwards.
    textArea->GetComponent<engine::RectTransform>()->SetOffsetMax(
        {-LibraryLook::SEARCH_TEXT_RIGHT, 0.0f});
    engine::Text* text = AddLabel(*textArea, "", {.size = Style::BODY_SIZE, .autoSize = false});
    text->alignment = engine::TextAlign::Left;
    engine::Text* placeholder =
        AddLabel(*CreateStretched(*textArea, "Placeholder"), "Search elements",
                 {.size = Style::BODY_SIZE, .color = Style::INK_SOFT, .autoSize = false});
    placeholder->alignment = engine::TextAlign::Left;
    // Placed from the top-left corner, so half of the spare height centres it: a caret 64 high
    // would start (112 - 64) / 2 = 24 down.
    engine::GameObject* caret =
        CreateRect(*textArea, "Caret", {0.0f, 0.0f},
                   {0.0f, (SEARCH_FIELD_HEIGHT - LibraryLook::SEARCH_CARET_SIZE.y) * 0.5f},
                   LibraryLook::SEARCH_CARET_SIZE);
    input->SetTextComponent(text);
    input->SetPlaceholder(placeholder);
    input->SetCaret(AddBox(*caret, Style::ACCENT));
    return input;
}

}  // namespace Varnel
