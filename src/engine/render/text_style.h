#pragma once

#include "engine/render/color.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// How a piece of (rich) text is set. Sizes are in the units of the space it is drawn in
// (canvas pixels for UI text).
struct TextStyle {
    float size = 40.0f;  // the font's pixel size; inline pictures match its line height
    Color color{0x2B, 0x2D, 0x42, 0xFF};
    bool bold = false;
    TextAlign align = TextAlign::Left;
    float wrapWidth = 0.0f;    // 0: one line (only line breaks break it)
    float lineSpacing = 1.0f;  // multiplies the font's line advance

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
