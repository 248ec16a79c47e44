#include "game/ui/popups/toggle_row.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/common/colour_blind_cue.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

constexpr engine::Vec2 SWITCH_SIZE{176.0f, 96.0f};
constexpr float KNOB = 76.0f;
constexpr float KNOB_INSET = 10.0f;

// The row's picture, at its left end.
engine::Text* CreateRowIcon(engine::GameObject& parent, const std::string& iconMarkup) {
    return CreateLabel(parent, "Icon", iconMarkup, {.size = 60.0f, .autoSize = false}, {0.0f, 0.5f},
                       {28.0f, 0.0f}, {96.0f, 96.0f});
}

// One face of the row: its icon on the left, and on the right the switch, a pill track with
// its knob at one end.
engine::GameObject* CreateFace(engine::GameObject& row, const std::string& name,
                               const std::string& iconMarkup, bool on) {
    engine::GameObject* face = CreateStretched(row, name);
    engine::Text* icon = CreateRowIcon(*face, iconMarkup);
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
    // The knob's side says it in colour; the glyph says it without.
    ColourBlindCue::CreateGlyph(*knob, on ? "✓" : "✕", KNOB, on ? Style::SUCCESS : Style::INK_SOFT);
    return face;
}

}  // namespace

SettingRow SettingRow::Create(engine::GameObject& parent, const std::string& name,
                              const std::string& label, float top) {
    SettingRow row;
    row.object = CreateRect(parent, name, TOP, {0.0f, top}, {0.0f, HEIGHT});
    auto* rect = row.object->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    rect->SetSizeDelta({0.0f, HEIGHT - 16.0f});
    row.button = row.object->AddComponent<engine::Button>();
    row.button->SetTargetGraphic(AddBox(*row.object, Style::PAPER, 36.0f));

    // Between the icon and the switch; a long label takes two lines before it shrinks.
    engine::Text* text =
        CreateLabel(*row.object, "Label", label, {.size = Style::BODY_SIZE, .wrap = true},
                    {0.0f, 0.5f}, {144.0f, 0.0f}, {LABEL_WIDTH, HEIGHT - 28.0f});
    text->alignment = engine::TextAlign::Left;
    return row;
}

ToggleRow ToggleRow::Create(engine::GameObject& parent, const std::string& name,
                            const ToggleIcons& icons, const std::string& label, float top) {
    const SettingRow frame = SettingRow::Create(parent, name, label, top);
    ToggleRow row;
    row.button = frame.button;
    row.onFace = CreateFace(*frame.object, "On", icons.on, true);
    row.offFace = CreateFace(*frame.object, "Off", icons.off, false);
    return row;
}

ChoiceRow ChoiceRow::Create(engine::GameObject& parent, const std::string& name,
                            const std::string& iconMarkup, const std::string& label, float top) {
    const SettingRow frame = SettingRow::Create(parent, name, label, top);
    ChoiceRow row;
    row.button = frame.button;
    CreateRowIcon(*frame.object, iconMarkup);
    engine::GameObject* pill =
        CreateRect(*frame.object, "Value", {1.0f, 0.5f}, {-24.0f, 0.0f}, SWITCH_SIZE);
    engine::Image* face = AddBox(*pill, Style::CARD, SWITCH_SIZE.y * 0.5f);
    face->raycastTarget = false;
    face->outlineWidth = Style::OUTLINE_WIDTH;
    face->outlineColor = Style::ACCENT;
    row.value = CreateLabel(*pill, "Text", "",
                            {.size = Style::SMALL_SIZE, .color = Style::ACCENT, .bold = true},
                            CENTER, {}, engine::Vec2{SWITCH_SIZE.x - 24.0f, SWITCH_SIZE.y - 16.0f});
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
