#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/render/color.h"
#include "engine/render/mesh.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/text_style.h"
#include "engine/render/texture.h"
#include "engine/render/vec2.h"

namespace engine {

// Draw commands carry plain values only (no scene objects); they live for one frame.
// Positions and lengths are in the units of the command's space: canvas pixels (y down)
// or world units (y up, through the camera). Rotations are degrees, counter-clockwise as
// seen on screen, in both spaces. A pivot is a point of the picture's own box, (0,0) its
// top-left corner and (1,1) its bottom-right.

// A picture: a texture, or picture N of the emoji sheet when `emojiIndex` >= 0.
struct SpriteCommand {
    const Texture* texture = nullptr;
    int emojiIndex = -1;
    Vec2 position;  // where the pivot lands
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    float rotation = 0.0f;
    Color tint = colors::White;
};

struct Shadow {
    Color color{0, 0, 0, 60};
    Vec2 offset{0.0f, 6.0f};  // in the command's space
    float blur = 24.0f;       // width of the soft edge
    float spread = 0.0f;      // grows the shadow's shape on every side
};

// A rounded rectangle centred on `center`. A radius of half the height (or PILL) makes a
// pill - the game's labels, whose width follows their text.
struct RoundedRectCommand {
    static constexpr float PILL = -1.0f;

    Vec2 center;
    Vec2 size;
    float cornerRadius = PILL;
    Color fill = colors::White;
    // A diagonal gradient: `fill` at the top-left corner shading to this at the bottom-right.
    std::optional<Color> fillEnd;
    float outlineWidth = 0.0f;  // a band inside the edge, drawn over the fill
    Color outlineColor = colors::Black;
    std::optional<Shadow> shadow;
};

// A picture (or a flat colour when `texture` is null) shown up to a fill amount: bars,
// radial timers.
struct FilledImageCommand {
    const Texture* texture = nullptr;
    Vec2 center;
    Vec2 size;
    Color tint = colors::White;
    FillSpec fill;
};

struct DiscCommand {
    Vec2 center;
    float radius = 0.0f;
    Color color = colors::Black;
};

// A ring (or an arc of it, for `fill` below 1) starting straight up and running
// clockwise on screen, or anticlockwise when `clockwise` is false.
struct RingCommand {
    Vec2 center;
    float radius = 0.0f;  // to the middle of the band
    float thickness = 1.0f;
    Color color = colors::Black;
    float fill = 1.0f;
    float startDegrees = 0.0f;
    bool clockwise = true;
};

struct LineCommand {
    Vec2 from;
    Vec2 to;
    float thickness = 1.0f;
    Color color = colors::Black;
};

// Rich text; its box (the wrap width, or the measured width, by the measured height) is
// placed so that `pivot` of it lands on `position`.
struct TextCommand {
    std::string markup;
    TextStyle style;
    Vec2 position;
    Vec2 pivot{0.5f, 0.5f};
    float opacity = 1.0f;
};

using DrawShape = std::variant<SpriteCommand, RoundedRectCommand, FilledImageCommand, DiscCommand,
                               RingCommand, LineCommand, TextCommand>;

struct DrawCommand {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    Space space = Space::Canvas;
    std::optional<Rect> clip;  // canvas pixels; drawing outside it is cut off
    DrawShape shape;
};

}  // namespace engine
