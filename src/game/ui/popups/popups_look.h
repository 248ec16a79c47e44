#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/draw_command.h"

// Sizes, places and times of the general popups (settings, profile, progression, rating,
// the mode unlocks, the connection notices, the five-element pack), on the reference
// canvas (1080 wide).
namespace Varnel::PopupsLook {

// --- mode unlock popups --------------------------------------------------------------------
inline constexpr float UNLOCK_CARD_HEIGHT = 860.0f;
inline constexpr float UNLOCK_ICON_SIZE = 170.0f;
inline constexpr engine::Vec2 UNLOCK_ICON_BOX{230.0f, 230.0f};
inline constexpr float UNLOCK_MESSAGE_TOP = 270.0f;
inline constexpr float UNLOCK_MESSAGE_HEIGHT = 150.0f;

// --- clear notice --------------------------------------------------------------------------
inline constexpr float CLEAR_CARD_HEIGHT = 760.0f;

// --- five-element pack ---------------------------------------------------------------------
inline constexpr float FIVE_PACK_CARD_HEIGHT = 1080.0f;
inline constexpr engine::Vec2 FIVE_PACK_TILE_SIZE{236.0f, 250.0f};
// Between the rows of tiles, and between the tiles of a row.
inline constexpr float FIVE_PACK_TILE_GAP = 40.0f;
inline constexpr float FIVE_PACK_COLUMN_GAP = 20.0f;
inline constexpr float FIVE_PACK_MESSAGE_TOP = -10.0f;
inline constexpr float FIVE_PACK_MESSAGE_HEIGHT = 60.0f;
// The tiles start this far below the message (the first row a little lower still).
inline constexpr float FIVE_PACK_TILES_TOP = 70.0f;
inline constexpr float FIVE_PACK_FIRST_ROW_TOP = 20.0f;
inline constexpr float FIVE_PACK_EMOJI_SIZE = 110.0f;
inline constexpr float FIVE_PACK_NAME_SIZE = 32.0f;
// When the decline button appears, the claim button glides from the middle to its side.
inline constexpr double FIVE_PACK_CLAIM_SLIDE_SECONDS = 0.2;

// --- no internet popup ---------------------------------------------------------------------
inline constexpr float NO_INTERNET_CARD_HEIGHT = 760.0f;

// --- progress not read: an icon, the message, the folder of the kept files -----------------
inline constexpr float NOT_READ_CARD_HEIGHT = 1000.0f;
inline constexpr engine::Vec2 NOT_READ_ICON_BOX{160.0f, 160.0f};
inline constexpr float NOT_READ_MESSAGE_TOP = 180.0f;
inline constexpr float NOT_READ_MESSAGE_HEIGHT = 200.0f;
inline constexpr float NOT_READ_FOLDER_TOP = 400.0f;
inline constexpr float NOT_READ_FOLDER_HEIGHT = 150.0f;
inline constexpr float NOT_READ_FOLDER_SIZE = 32.0f;

// --- connection banner ---------------------------------------------------------------------
inline constexpr float CONNECTION_BANNER_HEIGHT = 150.0f;
inline constexpr float CONNECTION_MARGIN = 24.0f;
// Below the screens' top bars, so home and settings stay reachable while offline.
inline constexpr float CONNECTION_BANNER_TOP = 340.0f;
inline constexpr float CONNECTION_RADIUS = 40.0f;
inline constexpr engine::Shadow CONNECTION_SHADOW{
    .color = {0, 0, 0, 60}, .offset = {0.0f, 8.0f}, .blur = 24.0f};
inline constexpr float CONNECTION_TEXT_LEFT = 36.0f;
inline constexpr engine::Vec2 CONNECTION_TEXT_BOX{640.0f, 96.0f};
inline constexpr float CONNECTION_BUTTON_RIGHT = 24.0f;
inline constexpr engine::Vec2 CONNECTION_BUTTON_SIZE{200.0f, 104.0f};

// --- pulse of a button that wants a press --------------------------------------------------
inline constexpr float BUTTON_PULSE_SCALE = 1.05f;
inline constexpr double BUTTON_PULSE_SECONDS = 1.0;

// --- profile popup -------------------------------------------------------------------------
inline constexpr float PROFILE_CARD_HEIGHT = 1140.0f;
inline constexpr float PROFILE_AVATAR_SIZE = 150.0f;
inline constexpr float PROFILE_FIELD_TOP = 180.0f;
inline constexpr float PROFILE_FIELD_HEIGHT = 120.0f;
inline constexpr float PROFILE_REFUSED_HEIGHT = 40.0f;  // the line under the field
inline constexpr float PROFILE_ROWS_TOP = 340.0f;
inline constexpr float PROFILE_ROW_HEIGHT = 100.0f;
inline constexpr float PROFILE_AVATAR_EMOJI_SIZE = 120.0f;
// The name field: its text between the left edge and the pencil at the right.
inline constexpr float PROFILE_FIELD_RADIUS = 32.0f;
inline constexpr float PROFILE_FIELD_OUTLINE = 3.0f;
inline constexpr float PROFILE_NAME_LEFT = 36.0f;
inline constexpr float PROFILE_NAME_RIGHT = 110.0f;
inline constexpr float PROFILE_PENCIL_SIZE = 52.0f;
inline constexpr float PROFILE_PENCIL_RIGHT = 28.0f;
inline constexpr float PROFILE_PENCIL_BOX = 70.0f;
inline constexpr engine::Vec2 PROFILE_CARET_SIZE{4.0f, 60.0f};
// A figure row: the caption at the left, the figure at the right, a rule between rows.
inline constexpr float PROFILE_ROW_INSET = 8.0f;
inline constexpr engine::Vec2 PROFILE_CAPTION_BOX{420.0f, 80.0f};
inline constexpr engine::Vec2 PROFILE_FIGURE_BOX{320.0f, 80.0f};
inline constexpr float PROFILE_RULE_WIDTH = 2.0f;

// --- progression popup ---------------------------------------------------------------------
inline constexpr float PROGRESSION_CARD_HEIGHT = 1260.0f;
inline constexpr float PROGRESSION_BARS_TOP = 250.0f;
inline constexpr float PROGRESSION_ROW_HEIGHT = 100.0f;
inline constexpr float PROGRESSION_BAR_HEIGHT = 60.0f;
inline constexpr float PROGRESSION_CAPTION_WIDTH = 250.0f;
inline constexpr float PROGRESSION_CAPTION_HEIGHT = 70.0f;
// Between a tier's caption and its bar.
inline constexpr float PROGRESSION_BAR_GAP = 16.0f;
// The share of everything found, large over the bars, and its caption.
inline constexpr float PROGRESSION_PERCENT_SIZE = 110.0f;
inline constexpr float PROGRESSION_PERCENT_HEIGHT = 130.0f;
inline constexpr float PROGRESSION_SUBTITLE_TOP = 140.0f;
inline constexpr float PROGRESSION_SUBTITLE_HEIGHT = 70.0f;

// --- rating popup --------------------------------------------------------------------------
inline constexpr float RATE_CARD_HEIGHT = 760.0f;
inline constexpr float RATE_STAR_SIZE = 140.0f;
inline constexpr float RATE_STAR_GAP = 16.0f;
inline constexpr float RATE_STARS_TOP = 190.0f;
inline constexpr engine::Color RATE_STAR_ON = engine::Color::Hex(0xF59F00);
inline constexpr engine::Color RATE_STAR_OFF = engine::Color::Hex(0xD5D2CA);

// --- settings popup ------------------------------------------------------------------------
inline constexpr float SETTING_NOTE_GAP = 10.0f;
inline constexpr float SETTING_NOTE_HEIGHT = 48.0f;
inline constexpr float SETTING_HEADING_HEIGHT = 72.0f;
// The "Comfort" heading sits inside its band, in line with the row labels.
inline constexpr engine::Vec2 SETTING_HEADING_TRIM{24.0f, 16.0f};
// The frame's title, button row and padding around the rows.
inline constexpr float SETTING_FRAME_HEIGHT = 400.0f;

// --- switch rows ---------------------------------------------------------------------------
inline constexpr engine::Vec2 SWITCH_SIZE{176.0f, 96.0f};
inline constexpr float SWITCH_KNOB = 76.0f;
inline constexpr float SWITCH_KNOB_INSET = 10.0f;
inline constexpr engine::Shadow SWITCH_KNOB_SHADOW{
    .color = {0, 0, 0, 50}, .offset = {0.0f, 3.0f}, .blur = 8.0f};
// The switch (or a choice row's value pill) this far from the row's right end.
inline constexpr float SWITCH_RIGHT = 24.0f;
// A choice row's value inside its pill.
inline constexpr engine::Vec2 CHOICE_TEXT_TRIM{24.0f, 16.0f};
// A row: its icon at the left, the label after it; the face leaves a gap under each row.
inline constexpr float ROW_RADIUS = 36.0f;
inline constexpr float ROW_GAP = 16.0f;
inline constexpr float ROW_ICON_SIZE = 60.0f;
inline constexpr float ROW_ICON_LEFT = 28.0f;
inline constexpr float ROW_ICON_BOX = 96.0f;
inline constexpr float ROW_LABEL_LEFT = 144.0f;
// The label's box is this much shorter than the row.
inline constexpr float ROW_LABEL_TRIM = 28.0f;

}  // namespace Varnel::PopupsLook
