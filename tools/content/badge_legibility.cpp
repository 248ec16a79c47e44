/*
 * Renders element badges with the colour emoji font, shrinks them to the size they have in a tile
 * and measures how much of their ink stands out from the disc behind them. MeasureBadges walks the
 * main catalogue and then the themes, and CheckBadgeLegibility turns its low shares into warnings
 * and an absent font into an error. The measures point at elements inside the model, so the model
 * must outlive them and its element lists must not change meanwhile.
 */
#include "badge_legibility.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "engine/render/badge_contrast.h"
#include "engine/render/emoji_composer.h"
#include "engine/render/font_library.h"
#include "engine/render/surface_pixels.h"

namespace elemix_content {
namespace {

using Varnel::ModelElement;

// The badge as a tile shows it: fitted into its square, aspect kept.
engine::SurfacePtr BadgeAtTileSize(SDL_Surface* badge, engine::BadgeStyle style) {
    const float side = engine::BadgePictureSize(BADGE_MEASURE_PICTURE_SIZE, style);
    // The longer edge lands on the side: with a side of 30, a 120x60 badge gets scale 0.25 and
    // becomes 30x15.
    const float scale = side / static_cast<float>(std::max(badge->w, badge->h));
    // The floor of one pixel keeps a very thin badge from rounding to nothing: 200x2 at scale 0.15
    // would come out 0 high.
    return engine::ResizeSurface(badge,
                                 std::max(1, static_cast<int>(std::lround(badge->w * scale))),
                                 std::max(1, static_cast<int>(std::lround(badge->h * scale))));
}

}  // namespace

std::optional<std::vector<BadgeMeasure>> MeasureBadges(const Varnel::ContentModel& model,
                                                       const engine::EmojiSheet& sheet) {
    engine::FontLibrary fonts;
    TTF_Font* font = fonts.Get(engine::FontFace::Emoji, engine::FontLibrary::EMOJI_STRIKE_SIZE);
    if (font == nullptr) {
        return std::nullopt;
    }
    std::vector<const ModelElement*> elements;
    for (const ModelElement& element : model.elements) {
        elements.push_back(&element);
    }
    // Themes follow the main catalogue, so a picture used by both is reported at its catalogue
    // element.
    for (const Varnel::ModelHotTheme& theme : model.themes) {
        for (const ModelElement& element : theme.elements) {
            elements.push_back(&element);
        }
    }
    std::set<int> measured;
    std::vector<BadgeMeasure> measures;
    for (const ModelElement* element : elements) {
        const std::string badgeText(sheet.Badge(element->symbolIndex));
        // The set remembers symbol indexes, and a failed insert means this picture already has its
        // measure.
        if (badgeText.empty() || !measured.insert(element->symbolIndex).second) {
            continue;
        }
        const SDL_Color white{255, 255, 255, 255};
        engine::SurfacePtr badge(TTF_RenderUTF8_Blended(font, badgeText.c_str(), white));
        if (!badge) {
            // A badge that cannot be rendered counts as wholly illegible, so it gets a warning
            // instead of dropping out.
            measures.push_back({element, 0.0f});
            continue;
        }
        const engine::BadgeStyle style{sheet.LargeBadge(element->symbolIndex)};
        // The composer picks the disc from the full-size badge; the player sees it small.
        const engine::Color disc = engine::BadgeDiscFor(badge.get());
        const engine::SurfacePtr small = BadgeAtTileSize(badge.get(), style);
        measures.push_back({element, small ? engine::LegibleBadgeShare(small.get(), disc) : 0.0f});
    }
    return measures;
}

void CheckBadgeLegibility(const Varnel::ContentModel& model, const engine::EmojiSheet& sheet,
                          Varnel::ContentDiagnostics& diagnostics) {
    const std::optional<std::vector<BadgeMeasure>> measures = MeasureBadges(model, sheet);
    if (!measures) {
        diagnostics.Error(Varnel::SourceLine{"assets/emoji/sheet.tsv", 0}, "",
                          "no colour emoji font to measure the pictures' badges with");
        return;
    }
    for (const BadgeMeasure& measure : *measures) {
        // The small tolerance lets a share that float arithmetic left just under 0.5 pass as half.
        if (measure.share + 1e-6f >= MIN_LEGIBLE_BADGE_SHARE) {
            continue;
        }
        char percent[16];
        std::snprintf(percent, sizeof percent, "%.0f%%", measure.share * 100.0f);
        diagnostics.Warning(measure.element->where, measure.element->id,
                            measure.element->name + "'s badge in " + measure.element->emoji +
                                " reads on " + percent +
                                " of its ink at tile size; a badge needs half standing 3:1 "
                                "from its disc");
    }
}

}  // namespace elemix_content
