#pragma once

#include <SDL2/SDL_render.h>

#include <span>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/vec2.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts. Horizontal: Left/Right; Vertical: Bottom/Top; Radial360: the side
// whose middle the sweep starts from.
enum class FillOrigin { Left, Right, Bottom, Top };

// Triangles for SDL_RenderGeometry, in output pixels. Shapes get a thin feathered rim
// (alpha falling to zero over `feather` pixels) so their edges look anti-aliased even on
// the software renderer.
struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    void Clear();
    bool Empty() const { return indices.empty(); }
    // Sum of the triangles' areas, with each vertex's alpha ignored (tests and culling).
    float Area() const;
};

// Outline of a rounded rectangle centred on `center`; `radius` is clamped to half the
// smaller side (so half the height makes a pill). Corners get enough segments to stay
// smooth at their size in pixels.
std::vector<Vec2> RoundedRectOutline(Vec2 center, Vec2 size, float radius);
std::vector<Vec2> CircleOutline(Vec2 center, float radius);

// Fills a convex outline (points in order around it). Half of `feather` lies inside the
// outline, half outside, so the visible edge stays where the outline is.
// With `hollow`, only the feathered rim is added (a shadow whose middle an opaque shape
// will cover anyway).
void AppendConvexFill(Mesh& mesh, std::span<const Vec2> outline, Color color, float feather,
                      bool hollow = false);

// A band of `width` pixels just inside a convex outline (button outlines).
void AppendConvexOutline(Mesh& mesh, std::span<const Vec2> outline, float width, Color color,
                         float feather);

// An arc of a ring: `radius` to the middle of the band, angles in degrees measured
// clockwise on screen from straight up, `sweep` 0..360.
void AppendRing(Mesh& mesh, Vec2 center, float radius, float thickness, float startDegrees,
                float sweepDegrees, Color color, float feather);

// A straight line of `thickness` pixels with square ends. Lines thinner than the feather
// fade instead of narrowing, which keeps hairlines from flickering.
void AppendLine(Mesh& mesh, Vec2 from, Vec2 to, float thickness, Color color, float feather);

// Recolours vertices of a shape drawn in `from` so that it shades from `from` at the
// top-left corner of the box (`center`, `size`) to `to` at its bottom-right, keeping each
// vertex's share of the colour's alpha (the feathered rim stays soft).
void ShadeDiagonally(std::span<SDL_Vertex> vertices, Vec2 center, Vec2 size, Color from, Color to);

struct FillSpec {
    FillMethod method = FillMethod::Horizontal;
    FillOrigin origin = FillOrigin::Left;
    bool clockwise = true;  // radial only
    float amount = 1.0f;    // 0..1, clamped
};

// The visible part of a rectangle `rect` (texture coordinates 0..1 over it) for a fill
// amount, like a progress bar or a radial timer. Amount 0 adds nothing.
void AppendFilledRect(Mesh& mesh, Rect rect, const FillSpec& fill, Color color);

}  // namespace engine
