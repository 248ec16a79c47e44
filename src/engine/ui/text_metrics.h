#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/render/text_style.h"

namespace engine {

class TextRenderer;

// Measures rich text for layout (auto-sizing labels, pills that follow their text). The
// game points it at the text renderer that draws, so both agree on every pixel; until
// then (tests, tools) it measures with a renderer of its own that only lays text out.
class TextMetrics {
  public:
    static Vec2 Measure(std::string_view markup, const TextStyle& style);
    // The largest whole size from style.size down to `minSize` at which the markup fits
    // `box` (wrapped at box width when style.wrapWidth > 0); `minSize` if none does.
    static float FitSize(std::string_view markup, const TextStyle& style, Vec2 box, float minSize);
    // Whether the fonts that draw can show a typed `point` as itself (CanTypeCharacter):
    // the filter of a name field.
    static bool CanType(char32_t point);
    // Null goes back to the own measuring renderer.
    static void Use(TextRenderer* renderer);
    // The renderer given to Use (null for the own one): an off-screen stage puts it back.
    static TextRenderer* InUse();
};

}  // namespace engine
