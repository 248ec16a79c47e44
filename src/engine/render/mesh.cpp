/*
 * Builds the triangles behind 2D shapes: rounded boxes, circles, rings, lines and partly filled
 * rectangles. The outline functions give points around a shape; the convex fill and outline
 * functions pass them through MakeRim, which drops repeated points and works out how to shift the
 * rim evenly. Strokes and soft edges then go through AppendBand, which lays rows of vertices of
 * differing alpha along a spine and joins them into quads. AppendFilledRect stands apart: it makes
 * hard-edged triangles with texture coordinates. New indices start from the mesh's current vertex
 * count, so one mesh can hold many shapes.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
// Largest gap, in pixels, between a true curve and its polygon.
constexpr float CURVE_TOLERANCE = 0.25f;
// Longest piece, in pixels, a line is cut into.
constexpr float MAX_LINE_PIECE = 32.0f;

SDL_Vertex MakeVertex(Vec2 p, Color c, float alphaFactor = 1.0f, Vec2 uv = {}) {
    Color shaded = c.WithAlphaScaled(alphaFactor);
    return SDL_Vertex{{p.x, p.y}, {shaded.r, shaded.g, shaded.b, shaded.a}, {uv.x, uv.y}};
}

// A chord over an angle `step` strays from its arc by radius * (1 - cos(step / 2)); setting that
// to the tolerance and solving gives the step. At radius 50 the step is about 0.2 radians, so a
// full circle takes 32 segments.
int SegmentsFor(float radius, float sweepRadians) {
    // Tiny, zero and negative radii stop here, before the division by the radius.
    if (radius <= CURVE_TOLERANCE) {
        return 3;
    }
    float step = 2.0f * std::acos(std::max(0.0f, 1.0f - CURVE_TOLERANCE / radius));
    // For a huge radius the ratio vanishes in float rounding and acos gives 0; the 0.01 floor
    // keeps the quotient finite before it is cast to int.
    int count = static_cast<int>(std::ceil(sweepRadians / std::max(step, 0.01f)));
    return std::clamp(count, 3, 256);
}

// Direction clockwise on screen from straight up (y grows downwards).
Vec2 DirectionAt(float radians) {
    // Angle 0 gives (0, -1), up, and a quarter turn gives (1, 0), right.
    return {std::sin(radians), -std::cos(radians)};
}

// A zero-length vector comes back as zero instead of dividing by zero.
Vec2 Normalized(Vec2 v) {
    float len = v.Length();
    return len > 0.0f ? v / len : Vec2{};
}

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// One step across a band: how far along the offset direction, and how opaque.
struct BandStep {
    // Multiplies the direction vector, so it is in pixels where that has length one; negative
    // values lie on the opposite side.
    float offset;
    // Factor on the colour's own alpha, 0 for the transparent edge and 1 for full strength.
    float alpha;
};

// Rows of vertices along `spine`, one row per step, joined into quads.
void AppendBand(Mesh& mesh, std::span<const Vec2> spine, std::span<const Vec2> directions,
                bool closed, std::span<const BandStep> steps, Color color) {
    // The vertex for spine point i and step r sits at base + i * rows + r, and the index
    // arithmetic below relies on that layout.
    const int base = static_cast<int>(mesh.vertices.size());
    const int rows = static_cast<int>(steps.size());
    const int count = static_cast<int>(spine.size());
    for (int i = 0; i < count; ++i) {
        for (const BandStep& step : steps) {
            mesh.vertices.push_back(
                MakeVertex(spine[i] + directions[i] * step.offset, color, step.alpha));
        }
    }
    // A closed band has one more segment, which joins the last point back to the first. Four
    // points with two steps give 8 vertices and, when closed, 4 quads or 24 indices.
    const int segments = closed ? count : count - 1;
    for (int i = 0; i < segments; ++i) {
        int a = base + i * rows;
        int b = base + ((i + 1) % count) * rows;
        for (int r = 0; r + 1 < rows; ++r) {
            mesh.indices.insert(mesh.indices.end(),
                                {a + r, b + r, b + r + 1, a + r, b + r + 1, a + r + 1});
        }
    }
}

// Steps across a stroke of `width` centred on the spine, feathered on both sides. A
// stroke whose solid core would be under a pixel becomes a tent instead: its rows would
// otherwise cross when the renderer snaps vertices to whole pixels, and crossed triangles
// blend twice (dark specks along thin lines). The tent covers the same amount of ink.
std::vector<BandStep> StrokeSteps(float width, float feather) {
    constexpr float MIN_CORE = 1.0f;
    // A 3 pixel stroke with a feather of 1 gets rows at 2, 1, -1 and -2: a solid core of 2 with a
    // one pixel fade on each side.
    if (width - feather >= MIN_CORE) {
        float outer = width * 0.5f + feather * 0.5f;
        float inner = width * 0.5f - feather * 0.5f;
        return {{outer, 0.0f}, {inner, 1.0f}, {-inner, 1.0f}, {-outer, 0.0f}};
    }
    // A tent covers half * peak. Width 0.5 with feather 1 gives half 1 and peak 0.5, so it covers
    // 0.5, the stroke's width, by fading instead of narrowing.
    float half = std::max(feather, (width + feather) * 0.5f);
    float peak = std::min(1.0f, width / half);
    return {{half, 0.0f}, {0.0f, peak}, {-half, 0.0f}};
}

// Where a radial fill starts: the middle of the origin side, clockwise from straight up.
float RadialStart(FillOrigin origin) {
    // Indexed by the value of FillOrigin, so the order here must follow that enum. Left is three
    // quarter turns clockwise from straight up.
    constexpr std::array<float, 4> QUARTER_TURNS = {3.0f, 1.0f, 2.0f, 0.0f};  // Left..Top
    return QUARTER_TURNS[static_cast<int>(origin)] * PI * 0.5f;
}

// An outline ready for offsetting: offsets[i] belongs to points[i]. Empty `points` means that
// fewer than three distinct points were left, and the callers then draw nothing.
struct ConvexRim {
    std::vector<Vec2> points;
    std::vector<Vec2> offsets;  // outward, mitred so edges move by one unit
    Vec2 centroid;
    float inradius = 0.0f;  // distance from the centroid to the nearest edge
};

// Works for either winding order, because each edge normal is turned away from the centroid rather
// than taken from the direction of travel.
ConvexRim MakeRim(std::span<const Vec2> outline) {
    ConvexRim rim;
    for (Vec2 p : outline) {
        // A repeated point would make an edge of no length, with a zero normal and an inradius of
        // 0. Rounded boxes do produce them: in a pill, two neighbouring arcs share a centre, so
        // one ends where the next begins.
        if (rim.points.empty() || (p - rim.points.back()).Length() > 1e-3f) {
            rim.points.push_back(p);
        }
    }
    // The outline is a loop, so the last point must not repeat the first either.
    while (rim.points.size() > 1 && (rim.points.front() - rim.points.back()).Length() <= 1e-3f) {
        rim.points.pop_back();
    }
    const std::size_t n = rim.points.size();
    if (n < 3) {
        rim.points.clear();
        return rim;
    }
    for (Vec2 p : rim.points) {
        rim.centroid += p;
    }
    // The mean of the corner points, which lies inside a convex outline and so can serve as the
    // inside reference for the normals and as the hub of the fill's fan.
    rim.centroid = rim.centroid / static_cast<float>(n);

    std::vector<Vec2> edgeNormals(n);
    rim.inradius = INFINITY;
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 a = rim.points[i];
        Vec2 b = rim.points[(i + 1) % n];
        Vec2 normal = Normalized({b.y - a.y, a.x - b.x});
        if (Dot(normal, a - rim.centroid) < 0.0f) {
            normal = -normal;
        }
        edgeNormals[i] = normal;
        rim.inradius = std::min(rim.inradius, Dot(normal, a - rim.centroid));
    }
    rim.offsets.resize(n);
    // Edge i runs from point i to point i + 1, so point i lies between edges i - 1 and i.
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 before = edgeNormals[(i + n - 1) % n];
        Vec2 after = edgeNormals[i];
        Vec2 bisector = Normalized(before + after);
        // Dividing by the cosine of half the turn lengthens the offset so that both edges move one
        // unit: a square corner with normals (0, -1) and (1, 0) gets (1, -1). The 0.25 floor
        // limits the offset at sharp corners to 4 units.
        float cosHalf = std::max(Dot(bisector, after), 0.25f);
        rim.offsets[i] = bisector / cosHalf;
    }
    return rim;
}

}  // namespace

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

// Half the cross product of two sides, taken as absolute, so winding does not matter. Triangles
// that overlap are counted once each.
float Mesh::Area() const {
    float total = 0.0f;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        SDL_FPoint a = vertices[indices[i]].position;
        SDL_FPoint b = vertices[indices[i + 1]].position;
        SDL_FPoint c = vertices[indices[i + 2]].position;
        total += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return total;
}

std::vector<Vec2> RoundedRectOutline(Vec2 center, Vec2 size, float radius) {
    Vec2 half = size * 0.5f;
    // With the radius held to half the shorter side, the corner centres cannot pass each other.
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    std::vector<Vec2> outline;
    if (radius <= 0.0f) {
        outline = {center + Vec2{-half.x, -half.y}, center + Vec2{half.x, -half.y},
                   center + Vec2{half.x, half.y}, center + Vec2{-half.x, half.y}};
        return outline;
    }
    const int perCorner = std::max(2, SegmentsFor(radius, PI * 0.5f));
    // Corner centres clockwise from the top right; each arc covers a quarter turn.
    const std::array<Vec2, 4> corners = {
        Vec2{half.x - radius, -half.y + radius}, Vec2{half.x - radius, half.y - radius},
        Vec2{-half.x + radius, half.y - radius}, Vec2{-half.x + radius, -half.y + radius}};
    for (int c = 0; c < 4; ++c) {
        // Both ends of each arc are included; the straight sides are simply the gaps between one
        // arc's last point and the next one's first. Radius 10 takes 4 segments per corner, so 20
        // points in all.
        for (int s = 0; s <= perCorner; ++s) {
            float angle = (static_cast<float>(c) + static_cast<float>(s) / perCorner) * PI * 0.5f;
            outline.push_back(center + corners[c] + DirectionAt(angle) * radius);
        }
    }
    return outline;
}

std::vector<Vec2> CircleOutline(Vec2 center, float radius) {
    const int count = SegmentsFor(radius, 2.0f * PI);
    std::vector<Vec2> outline;
    outline.reserve(count);
    // Stops one step short of the full turn, since whoever uses the outline joins its last point
    // to the first.
    for (int i = 0; i < count; ++i) {
        outline.push_back(center + DirectionAt(2.0f * PI * i / count) * radius);
    }
    return outline;
}

void AppendConvexFill(Mesh& mesh, std::span<const Vec2> outline, Color color, float feather,
                      bool hollow) {
    ConvexRim rim = MakeRim(outline);
    if (rim.points.empty() || color.a == 0) {
        return;
    }
    // The inner edge moves in by half the feather, so a limit of twice the inradius stops it from
    // passing the centroid. A 10 by 6 box has an inradius of 3 and takes a feather of at most 6.
    feather = std::clamp(feather, 0.0f, 2.0f * rim.inradius);
    const float half = feather * 0.5f;
    if (feather > 0.0f) {
        const std::array<BandStep, 2> steps = {{{half, 0.0f}, {-half, 1.0f}}};
        AppendBand(mesh, rim.points, rim.offsets, true, steps, color);
    }
    if (hollow) {
        return;
    }
    // Solid core: a fan from the centroid to the rim's inner edge.
    const int centre = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back(MakeVertex(rim.centroid, color));
    const int first = centre + 1;
    const int n = static_cast<int>(rim.points.size());
    // These points coincide with the band's inner row but are added again, so the fan also works
    // when the feather is 0 and there is no band.
    for (int i = 0; i < n; ++i) {
        mesh.vertices.push_back(MakeVertex(rim.points[i] - rim.offsets[i] * half, color));
    }
    for (int i = 0; i < n; ++i) {
        mesh.indices.insert(mesh.indices.end(), {centre, first + i, first + (i + 1) % n});
    }
}

void ShadeDiagonally(std::span<SDL_Vertex> vertices, Vec2 center, Vec2 size, Color from, Color to) {
    const Vec2 topLeft = center - size * 0.5f;
    // The position along the diagonal is (dx + dy) / (width + height): the middle of a 100 by 50
    // box gives 75 / 150 = 0.5. The floor of 1 avoids dividing by zero for an empty box, and the
    // clamp on `t` covers rim vertices outside the box.
    const float span = std::max(size.x + size.y, 1.0f);
    for (SDL_Vertex& vertex : vertices) {
        const float t = std::clamp(
            ((vertex.position.x - topLeft.x) + (vertex.position.y - topLeft.y)) / span, 0.0f, 1.0f);
        const Color shade = Color::Lerp(from, to, t);
        // Recovers the vertex's feather factor from its present alpha, so the vertices must still
        // hold the colour `from`. A transparent rim vertex has share 0 and stays transparent; a
        // `from` alpha of 0 would divide by zero, hence the fallback.
        const float share = from.a == 0 ? 1.0f : static_cast<float>(vertex.color.a) / from.a;
        vertex.color = {
            shade.r, shade.g, shade.b,
            static_cast<std::uint8_t>(std::clamp(shade.a * share + 0.5f, 0.0f, 255.0f))};
    }
}

void AppendConvexOutline(Mesh& mesh, std::span<const Vec2> outline, float width, Color color,
                         float feather) {
    ConvexRim rim = MakeRim(outline);
    if (rim.points.empty() || color.a == 0 || width <= 0.0f) {
        return;
    }
    // Keeps the stroke's inner edge from passing the centroid of a small shape.
    width = std::min(width, rim.inradius);
    // Centre the stroke half a width inside the outline so it never grows the shape.
    std::vector<Vec2> spine(rim.points.size());
    for (std::size_t i = 0; i < spine.size(); ++i) {
        // The mitred offsets keep the band equally wide along all edges. Width 4 with feather 1
        // puts the spine 2 pixels inside and the outermost, transparent row half a pixel outside
        // the outline.
        spine[i] = rim.points[i] - rim.offsets[i] * (width * 0.5f);
    }
    AppendBand(mesh, spine, rim.offsets, true, StrokeSteps(width, feather), color);
}

void AppendRing(Mesh& mesh, Vec2 center, float radius, float thickness, float startDegrees,
                float sweepDegrees, Color color, float feather) {
    sweepDegrees = std::clamp(sweepDegrees, 0.0f, 360.0f);
    if (sweepDegrees <= 0.0f || thickness <= 0.0f || radius <= 0.0f || color.a == 0) {
        return;
    }
    // A full turn is joined end to start without a repeated point, so it shows no seam; a partial
    // arc needs one more point than it has segments.
    const bool closed = sweepDegrees >= 360.0f;
    const float start = startDegrees * PI / 180.0f;
    const float sweep = sweepDegrees * PI / 180.0f;
    // Uses the band's outer radius, where a given angle strays furthest from the true curve.
    const int segments = SegmentsFor(radius + thickness * 0.5f, sweep);
    const int count = closed ? segments : segments + 1;
    std::vector<Vec2> spine(count);
    std::vector<Vec2> directions(count);
    for (int i = 0; i < count; ++i) {
        directions[i] = DirectionAt(start + sweep * i / segments);
        spine[i] = center + directions[i] * radius;
    }
    AppendBand(mesh, spine, directions, closed, StrokeSteps(thickness, feather), color);
}

void AppendLine(Mesh& mesh, Vec2 from, Vec2 to, float thickness, Color color, float feather) {
    Vec2 along = to - from;
    float length = along.Length();
    // A line of no length has no direction to widen across, so it draws nothing.
    if (thickness <= 0.0f || color.a == 0 || length <= 0.0f) {
        return;
    }
    // Short pieces keep every triangle's bounding box small; the software renderer blends
    // each triangle through a scratch surface the size of that box.
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / MAX_LINE_PIECE)));
    const Vec2 across = Normalized({-along.y, along.x});
    std::vector<Vec2> spine(pieces + 1);
    // Both ends are included: a 100 pixel line is cut into 4 pieces of 25 and needs 5 points.
    for (int i = 0; i <= pieces; ++i) {
        spine[i] = from + along * (static_cast<float>(i) / pieces);
    }
    const std::vector<Vec2> directions(spine.size(), across);
    AppendBand(mesh, spine, directions, false, StrokeSteps(thickness, feather), color);
}

void AppendFilledRect(Mesh& mesh, Rect rect, const FillSpec& fill, Color color) {
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    // Leaving on an empty rectangle also protects the divisions by its width and height in
    // `vertexAt`.
    if (amount <= 0.0f || rect.w <= 0.0f || rect.h <= 0.0f) {
        return;
    }
    auto vertexAt = [&](Vec2 p) {
        // Coordinates are relative to the whole rectangle, not the visible part, so a partial fill
        // uncovers the picture instead of squeezing it: a quarter filled from the left shows u
        // from 0 to 0.25.
        Vec2 uv{(p.x - rect.x) / rect.w, (p.y - rect.y) / rect.h};
        return MakeVertex(p, color, 1.0f, uv);
    };
    const int base = static_cast<int>(mesh.vertices.size());

    if (fill.method != FillMethod::Radial360) {
        Rect part = rect;
        if (fill.method == FillMethod::Horizontal) {
            part.w = rect.w * amount;
            if (fill.origin == FillOrigin::Right) {
                part.x = rect.Right() - part.w;
            }
        } else {
            part.h = rect.h * amount;
            // Only Top fills downwards; any other origin fills up from the bottom edge, including
            // the default Left.
            if (fill.origin != FillOrigin::Top) {
                part.y = rect.Bottom() - part.h;
            }
        }
        for (Vec2 p : {Vec2{part.x, part.y}, Vec2{part.Right(), part.y},
                       Vec2{part.Right(), part.Bottom()}, Vec2{part.x, part.Bottom()}}) {
            mesh.vertices.push_back(vertexAt(p));
        }
        mesh.indices.insert(mesh.indices.end(),
                            {base, base + 1, base + 2, base, base + 2, base + 3});
        return;
    }

    // Radial: a fan from the centre to the rectangle's border, swept from the origin side.
    const Vec2 centre{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
    const Vec2 half{rect.w * 0.5f, rect.h * 0.5f};
    const float direction = fill.clockwise ? 1.0f : -1.0f;
    const float start = RadialStart(fill.origin);
    const float sweep = amount * 2.0f * PI;
    auto borderAt = [&](float angle) {
        Vec2 d = DirectionAt(angle);
        // The ray meets the border at the nearer of the vertical and horizontal sides. A ray
        // parallel to a side never reaches it, which infinity stands for.
        float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : INFINITY;
        float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : INFINITY;
        return centre + d * std::min(tx, ty);
    };
    // Angles (measured along the sweep) where the border turns a corner.
    std::vector<float> steps = {0.0f, sweep};
    // Angle from straight up to the top-right corner: 45 degrees for a square, about 63 for a box
    // twice as wide as high.
    const float cornerAngle = std::atan2(half.x, half.y);
    for (float corner :
         {cornerAngle, PI - cornerAngle, PI + cornerAngle, 2.0f * PI - cornerAngle}) {
        // Turns a corner's angle into its distance along the sweep; adding two full turns keeps
        // fmod's input positive. Clockwise from Left (270 degrees), a corner at 45 becomes 45 -
        // 270 + 720 = 495, which wraps to 135.
        float along = std::fmod((corner - start) * direction + 4.0f * PI, 2.0f * PI);
        if (along > 0.0f && along < sweep) {
            steps.push_back(along);
        }
    }
    // Corners are visited clockwise from straight up, not from the start, and the fan needs its
    // border points in sweep order.
    std::sort(steps.begin(), steps.end());
    mesh.vertices.push_back(vertexAt(centre));
    for (float along : steps) {
        mesh.vertices.push_back(vertexAt(borderAt(start + along * direction)));
    }
    // Joins neighbouring border points with the centre. A square half filled clockwise from Top
    // has points at 0, 45, 135 and 180 degrees, so 3 triangles. At amount 1 the first and last
    // points coincide, which closes the fan.
    for (int i = 1; i + 1 < static_cast<int>(steps.size()) + 1; ++i) {
        mesh.indices.insert(mesh.indices.end(), {base, base + i, base + i + 1});
    }
}

}  // namespace engine
