#include "game/ui/popups/toggle_row.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

constexpr engine::Vec2 SWITCH_SIZE{176.0f, 96.0f};
constexpr float KNOB = 76.0f;
constexpr float KNOB_INSET = 10.0f;

// One face of the row: its icon on the left, and on the right the switch, a pill track with
// its knob at one end.
engine::GameObject* CreateFace(engine::GameObject& row, const std::string& name,
                               const std::string& iconMarkup, bool on) {
    engine::GameObject* face = CreateStretched(row, name);
    engine::Text* icon = CreateLabel(*face, "Icon", iconMarkup, {.size = 60.0f, .autoSize = false},
                                     {0.0f, 0.5f}, {28.0f, 0.0f}, {96.0f, 96.0f});
    if (!on) {
        icon->color = engine::colors::White.WithAlpha(ToggleRow::OFF_ICON_ALPHA);
    }
    engine::GameObject* track =
        CreateRect(*face, "Switch", {1.0f, 0.5f}, {-24.0f, 0.0f}, SWITCH_SIZE);
    AddBox(*track, on ? Style::SUCCESS : Style::TRACK, SWITCH_SIZE.y * 0.5f)->raycastTarget = false;
    const float x = (SWITCH_SIZE.x * 0.5f - KNOB_INSET - KNOB * 0.5f) * (on ? 1.0f : -1.0f);
    engine::GameObject* knob = CreateRect(*track, "Knob", CENTER, {x, 0.0f}, {KNOB, KNOB});
    engine::Image* knobImage = AddBox(*knob, Style::CARD, KNOB * 0.5f);
    knobImage->raycastTarget = false;
    knobImage->shadow =
        engine::Shadow{.color = {0, 0, 0, 50}, .offset = {0.0f, 3.0f}, .blur = 8.0f};
    return face;
}

}  // namespace

ToggleRow ToggleRow::Create(engine::GameObject& parent, const std::string& name,
                            const ToggleIcons& icons, const std::string& label, float top) {
    ToggleRow row;
    engine::GameObject* object = CreateRect(parent, name, TOP, {0.0f, top}, {0.0f, HEIGHT});
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    rect->SetSizeDelta({0.0f, HEIGHT - 16.0f});
    row.button = object->AddComponent<engine::Button>();
    row.button->SetTargetGraphic(AddBox(*object, Style::PAPER, 36.0f));

    engine::Text* text = CreateLabel(*object, "Label", label, {.size = Style::BODY_SIZE},
                                     {0.0f, 0.5f}, {144.0f, 0.0f}, {380.0f, 80.0f});
    text->alignment = engine::TextAlign::Left;

    row.onFace = CreateFace(*object, "On", icons.on, true);
    row.offFace = CreateFace(*object, "Off", icons.off, false);
    return row;
}

void ShowToggleFace(const engine::Handle<engine::GameObject>& onFace,
                    const engine::Handle<engine::GameObject>& offFace, bool on) {
    if (onFace) {
        onFace->SetActive(on);
    }
    if (offFace) {
        offFace->SetActive(!on);
    }
}

}  // namespace Varnel
