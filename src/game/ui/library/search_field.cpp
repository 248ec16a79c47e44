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

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

constexpr float WIDTH = 984.0f;
constexpr float ICON_WIDTH = 96.0f;
constexpr float CARET_HEIGHT = 60.0f;

}  // namespace

engine::InputField* CreateSearchField(engine::GameObject& root, float top) {
    engine::GameObject* go =
        CreateRect(root, "Search", TOP, {0.0f, top}, {WIDTH, SEARCH_FIELD_HEIGHT});
    engine::Image* face = AddBox(*go, Style::CARD, engine::RoundedRectCommand::PILL);
    face->outlineWidth = 3.0f;
    face->outlineColor = Style::TRACK;
    auto* input = go->AddComponent<engine::InputField>();
    input->characterLimit = 40;

    CreateLabel(*go, "Icon", IconMarkup("🔍", ""), {.size = 48.0f, .autoSize = false}, {0.0f, 0.5f},
                {24.0f, 0.0f}, {ICON_WIDTH - 24.0f, SEARCH_FIELD_HEIGHT});
    engine::GameObject* textArea = CreateStretched(*go, "Text");
    textArea->GetComponent<engine::RectTransform>()->SetOffsetMin({ICON_WIDTH + 8.0f, 0.0f});
    textArea->GetComponent<engine::RectTransform>()->SetOffsetMax({-48.0f, 0.0f});
    engine::Text* text = AddLabel(*textArea, "", {.size = Style::BODY_SIZE, .autoSize = false});
    text->alignment = engine::TextAlign::Left;
    engine::Text* placeholder =
        AddLabel(*CreateStretched(*textArea, "Placeholder"), "Search elements",
                 {.size = Style::BODY_SIZE, .color = Style::INK_SOFT, .autoSize = false});
    placeholder->alignment = engine::TextAlign::Left;
    engine::GameObject* caret =
        CreateRect(*textArea, "Caret", {0.0f, 0.0f},
                   {0.0f, (SEARCH_FIELD_HEIGHT - CARET_HEIGHT) * 0.5f}, {4.0f, CARET_HEIGHT});
    input->SetTextComponent(text);
    input->SetPlaceholder(placeholder);
    input->SetCaret(AddBox(*caret, Style::ACCENT));
    return input;
}

}  // namespace Varnel
