#pragma once

#include <vector>

#include "engine/render/emoji_sheet.h"
#include "game/content/content_diagnostics.h"
#include "game/content/content_model.h"

namespace elemix_content {

// The panel tile is the smallest size an element's picture is drawn at in play.
inline constexpr float BADGE_MEASURE_PICTURE_SIZE = 60.0f;
// The share of a badge's ink that must stand 3:1 from its disc at that size: at least
// half, so that the badge's outline holds together as a shape. Measured on the game's own
// pictures, the badges under it were the ones that read as a blot in a tile (bubbles, a
// white net, a grey magnifier on a red question mark); every badge a player could name
// at that size measured above it.
inline constexpr float MIN_LEGIBLE_BADGE_SHARE = 0.5f;

struct BadgeMeasure {
    const Varnel::ModelElement* element = nullptr;
    float share = 0.0f;  // of the badge's ink legible on the disc the composer picks
};

// Rasterises the badge of every element with a composed badged picture (main catalogue
// and themes; each picture once, at its first element) with the colour emoji font, shrunk
// to its size in a tile. Nothing when the font cannot be opened.
std::optional<std::vector<BadgeMeasure>> MeasureBadges(const Varnel::ContentModel& model,
                                                       const engine::EmojiSheet& sheet);

// Warnings: a badge below MIN_LEGIBLE_BADGE_SHARE. An error when the badges cannot be
// measured (no emoji font): the check fails rather than passing unmeasured.
void CheckBadgeLegibility(const Varnel::ContentModel& model, const engine::EmojiSheet& sheet,
                          Varnel::ContentDiagnostics& diagnostics);

}  // namespace elemix_content
