/*
 * Measures and fits rich text for layout through one shared renderer pointer. Use sets it, and
 * Measure, FitSize and CanType read it again on each call, so a switch takes effect at once.
 */
#include "engine/ui/text_metrics.h"

#include <cmath>

#include "engine/render/font_fallback.h"
#include "engine/render/text_renderer.h"

namespace engine {
namespace {

TextRenderer*& Chosen() {
    static TextRenderer* chosen = nullptr;
    return chosen;
}

TextRenderer& Renderer() {
    if (TextRenderer* chosen = Chosen()) {
        return *chosen;
    }
    // Laying text out needs only the fonts, never the SDL renderer.
    static TextRenderer measuring(nullptr, 0);
    return measuring;
}

}  // namespace

// The pointer is only borrowed: the renderer must be replaced or reset here before it is
// destroyed.
void TextMetrics::Use(TextRenderer* renderer) {
    Chosen() = renderer;
}

TextRenderer* TextMetrics::InUse() {
    return Chosen();
}

bool TextMetrics::CanType(char32_t point) {
    return CanTypeCharacter(Renderer().Fonts(), point);
}

Vec2 TextMetrics::Measure(std::string_view markup, const TextStyle& style) {
    return Renderer().MeasureRichText(markup, style);
}

float TextMetrics::FitSize(std::string_view markup, const TextStyle& style, Vec2 box,
                           float minSize) {
    TextStyle trial = style;
    if (trial.wrapWidth > 0.0f) {
        trial.wrapWidth = box.x;
    }
    auto fits = [&](int size) {
        trial.size = static_cast<float>(size);
        const Vec2 measured = Measure(markup, trial);
        return measured.x <= box.x + 0.5f && measured.y <= box.y + 0.5f;
    };
    // Rounding up keeps the result from falling below minSize: 10.2 gives 11.
    int low = std::max(1, static_cast<int>(std::ceil(minSize)));
    int high = static_cast<int>(std::floor(style.size));
    if (high <= low || fits(high)) {
        return static_cast<float>(std::max(low, high));
    }
    // `high` does not fit; `low` fits or is the floor we settle for.
    while (high - low > 1) {
        // From low 10 and high 20, with 16 the largest size that fits, mid goes 15, 17, 16 and low
        // ends at 16.
        const int mid = (low + high) / 2;
        (fits(mid) ? low : high) = mid;
    }
    return static_cast<float>(low);
}

}  // namespace engine
