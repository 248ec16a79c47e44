/*
 * Builds the rows of a settings card out of one shared frame. SettingRow::Create makes the
 * full-width button and its label, and ToggleRow and ChoiceRow add either two overlaid switch
 * faces or a value pill. The rows are plain bundles of pointers that read and store no setting:
 * the owner binds the button, picks the face through ShowToggleFace and writes the pill's text.
 */
#include "game/ui/popups/toggle_row.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/common/colour_blind_cue.h"
#include "game/ui/popups/popups_look.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

// The row's picture, at its left end.
engine::Text* CreateRowIcon(engine::GameObject& parent, const std::string& iconMarkup) {
    // Anchored to the middle of the parent's left edge, so the icon stays vertically centred
    // whatever the row's height.
    return CreateLabel(parent, "Icon", iconMarkup,
                       {.size = PopupsLook::ROW_ICON_SIZE, .autoSize = false}, {0.0f, 0.5f},
                       {PopupsLook::ROW_ICON_LEFT, 0.0f},
                       {PopupsLook::ROW_ICON_BOX, PopupsLook::ROW_ICON_BOX});
}

// One face of the row: its icon on the left, and on the right the switch, a pill track with
// its knob at one end.
engine::GameObject* CreateFace(engine::GameObject& row, const std::string& name,
                               const std::string& iconMarkup, bool on) {
    engine::GameObject* face = CreateStretched(row, name);
    engine::Text* icon = CreateRowIcon(*face, iconMarkup);
    if (!on) {
        // Fades the off icon to 0.45 alpha, which tells the states apart even where both use the
        // same picture.
        icon->color = engine::colors::White.WithAlpha(ToggleRow::OFF_ICON_ALPHA);
    }
    engine::GameObject* track = CreateRect(
        *face, "Switch", {1.0f, 0.5f}, {-PopupsLook::SWITCH_RIGHT, 0.0f}, PopupsLook::SWITCH_SIZE);
    // A corner radius of half the height rounds the track's ends into a pill. It takes no
    // raycasts, which leaves the tap to the row's button.
    AddBox(*track, on ? Style::SUCCESS : Style::TRACK, PopupsLook::SWITCH_SIZE.y * 0.5f)
        ->raycastTarget = false;
    // Distance of the knob's centre from the track's centre, positive for on. With a track 100
    // wide, an inset of 5 and a knob of 40 it would be 50 - 5 - 20 = 25, leaving 5 between knob
    // and track end on either side.
    const float x = (PopupsLook::SWITCH_SIZE.x * 0.5f - PopupsLook::SWITCH_KNOB_INSET -
                     PopupsLook::SWITCH_KNOB * 0.5f) *
                    (on ? 1.0f : -1.0f);
    engine::GameObject* knob = CreateRect(*track, "Knob", CENTER, {x, 0.0f},
                                          {PopupsLook::SWITCH_KNOB, PopupsLook::SWITCH_KNOB});
    engine::Image* knobImage = AddBox(*knob, Style::CARD, PopupsLook::SWITCH_KNOB * 0.5f);
    knobImage->raycastTarget = false;
    knobImage->shadow = PopupsLook::SWITCH_KNOB_SHADOW;
    // The knob's side says it in colour; the glyph says it without.
    ColourBlindCue::CreateGlyph(*knob, on ? "✓" : "✕", PopupsLook::SWITCH_KNOB,
                                on ? Style::SUCCESS : Style::INK_SOFT);
    return face;
}

}  // namespace

SettingRow SettingRow::Create(engine::GameObject& parent, const std::string& name,
                              const std::string& label, float top) {
    SettingRow row;
    row.object = CreateRect(parent, name, TOP, {0.0f, top}, {0.0f, HEIGHT});
    auto* rect = row.object->GetComponent<engine::RectTransform>();
    // Anchors from 0 to 1 across tie the row's width to its parent, so the zero width in the size
    // delta means exactly as wide as the parent.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    // Rows are placed HEIGHT apart but drawn shorter by ROW_GAP, and that difference is the space
    // between them.
    rect->SetSizeDelta({0.0f, HEIGHT - PopupsLook::ROW_GAP});
    row.button = row.object->AddComponent<engine::Button>();
    row.button->SetTargetGraphic(AddBox(*row.object, Style::PAPER, PopupsLook::ROW_RADIUS));

    // Between the icon and the switch; a long label takes two lines before it shrinks.
    engine::Text* text = CreateLabel(
        *row.object, "Label", label, {.size = Style::BODY_SIZE, .wrap = true}, {0.0f, 0.5f},
        {PopupsLook::ROW_LABEL_LEFT, 0.0f}, {LABEL_WIDTH, HEIGHT - PopupsLook::ROW_LABEL_TRIM});
    text->alignment = engine::TextAlign::Left;
    return row;
}

ToggleRow ToggleRow::Create(engine::GameObject& parent, const std::string& name,
                            const ToggleIcons& icons, const std::string& label, float top) {
    const SettingRow frame = SettingRow::Create(parent, name, label, top);
    ToggleRow row;
    row.button = frame.button;
    // Both faces fill the same row and neither is hidden here, so the owner has to call
    // ShowToggleFace before the row is seen.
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
        CreateRect(*frame.object, "Value", {1.0f, 0.5f}, {-PopupsLook::SWITCH_RIGHT, 0.0f},
                   PopupsLook::SWITCH_SIZE);
    engine::Image* face = AddBox(*pill, Style::CARD, PopupsLook::SWITCH_SIZE.y * 0.5f);
    face->raycastTarget = false;
    face->outlineWidth = Style::OUTLINE_WIDTH;
    face->outlineColor = Style::ACCENT;
    // Starts empty; the owner writes the current value through the returned pointer.
    row.value = CreateLabel(*pill, "Text", "",
                            {.size = Style::SMALL_SIZE, .color = Style::ACCENT, .bold = true},
                            CENTER, {}, PopupsLook::SWITCH_SIZE - PopupsLook::CHOICE_TEXT_TRIM);
    return row;
}

void ShowToggleFace(const engine::Handle<engine::GameObject>& onFace,
                    const engine::Handle<engine::GameObject>& offFace, bool on) {
    // Each handle is checked by itself, so one missing face doesn't keep the other from being
    // updated.
    if (onFace) {
        onFace->SetActive(on);
    }
    if (offFace) {
        offFace->SetActive(!on);
    }
}

}  // namespace Varnel
