/*
 * Builds meshes with the shape helpers and checks their geometry directly, so no renderer or
 * window is needed. Filled rectangles are checked by area and by bounds, which together show how
 * much is covered and on which side. The other shapes are checked for the width of their feathered
 * edge, the limits of their outline and the colour of their vertices. The helpers append to a mesh
 * passed in, so a test starts a new mesh for each shape it measures; the last test instead puts
 * several empty shapes into one.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The offset from zero and the unequal sides make a mix-up of axes or a forgotten origin show in
// the numbers. It reaches to x 500 and y 280 and has an area of 32000.
constexpr Rect BAR{100.0f, 200.0f, 400.0f, 80.0f};

// The expected share is kept apart from the amount because the two differ when the amount lies
// outside 0 to 1.
struct FillCase {
    FillMethod method;
    FillOrigin origin;
    float amount;
    float expectedShare;  // of the rectangle's area
};

class FilledRectArea : public ::testing::TestWithParam<FillCase> {};

TEST_P(FilledRectArea, CoversTheShareOfTheRectangleGivenByTheAmount) {
    const FillCase c = GetParam();
    Mesh mesh;
    AppendFilledRect(mesh, BAR, {.method = c.method, .origin = c.origin, .amount = c.amount},
                     colors::White);
    // A quarter fill, for example, must cover 8000 of the 32000 square units; the tolerance only
    // takes up float rounding.
    EXPECT_NEAR(mesh.Area(), BAR.w * BAR.h * c.expectedShare, 0.5f);
    for (const SDL_Vertex& v : mesh.vertices) {
        // Area alone would not notice a fill of the right size in the wrong place. The small
        // margins allow for rounding at the edges, and a mesh without vertices passes this loop,
        // so for empty fills the area check decides.
        EXPECT_GE(v.position.x, BAR.x - 1e-3f);
        EXPECT_LE(v.position.x, BAR.Right() + 1e-3f);
        EXPECT_GE(v.tex_coord.y, -1e-4f);
        EXPECT_LE(v.tex_coord.y, 1.0f + 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, FilledRectArea,
    ::testing::Values(FillCase{FillMethod::Horizontal, FillOrigin::Left, 0.0f, 0.0f},
                      FillCase{FillMethod::Horizontal, FillOrigin::Left, 0.5f, 0.5f},
                      FillCase{FillMethod::Horizontal, FillOrigin::Right, 1.0f, 1.0f},
                      FillCase{FillMethod::Vertical, FillOrigin::Bottom, 0.0f, 0.0f},
                      FillCase{FillMethod::Vertical, FillOrigin::Top, 0.5f, 0.5f},
                      FillCase{FillMethod::Vertical, FillOrigin::Bottom, 1.0f, 1.0f},
                      FillCase{FillMethod::Radial360, FillOrigin::Top, 0.0f, 0.0f},
                      FillCase{FillMethod::Radial360, FillOrigin::Top, 0.25f, 0.25f},
                      FillCase{FillMethod::Radial360, FillOrigin::Bottom, 0.5f, 0.5f},
                      FillCase{FillMethod::Radial360, FillOrigin::Left, 1.0f, 1.0f},
                      FillCase{FillMethod::Horizontal, FillOrigin::Left, 1.7f, 1.0f},
                      FillCase{FillMethod::Radial360, FillOrigin::Top, -0.2f, 0.0f}));

TEST(FilledRect, HalfFillsStartFromTheirOrigin) {
    // Returns the box around the vertices of a half fill, rounded to whole units so that it can be
    // compared exactly.
    auto bounds = [](FillMethod method, FillOrigin origin) {
        Mesh mesh;
        AppendFilledRect(mesh, BAR, {.method = method, .origin = origin, .amount = 0.5f},
                         colors::White);
        // Starts beyond any vertex so that the first one replaces every limit. The zero width and
        // height are not used.
        Rect r{1e9f, 1e9f, 0, 0};
        float right = -1e9f, bottom = -1e9f;
        for (const SDL_Vertex& v : mesh.vertices) {
            r.x = std::min(r.x, v.position.x);
            r.y = std::min(r.y, v.position.y);
            right = std::max(right, v.position.x);
            bottom = std::max(bottom, v.position.y);
        }
        return Rect{std::round(r.x), std::round(r.y), std::round(right - r.x),
                    std::round(bottom - r.y)};
    };
    EXPECT_EQ(bounds(FillMethod::Horizontal, FillOrigin::Left), (Rect{100, 200, 200, 80}));
    // Half of the width of 400 is 200, so a fill from the right starts at x 300. The vertical
    // fills below keep 40 of the 80 units of height in the same way.
    EXPECT_EQ(bounds(FillMethod::Horizontal, FillOrigin::Right), (Rect{300, 200, 200, 80}));
    EXPECT_EQ(bounds(FillMethod::Vertical, FillOrigin::Bottom), (Rect{100, 240, 400, 40}));
    EXPECT_EQ(bounds(FillMethod::Vertical, FillOrigin::Top), (Rect{100, 200, 400, 40}));
    // Clockwise from the top: the right half.
    EXPECT_EQ(bounds(FillMethod::Radial360, FillOrigin::Top), (Rect{300, 200, 200, 80}));
}

TEST(Shapes, FeatheredEdgesStayCentredOnTheOutline) {
    // Half the feather lies outside the outline: a disc of radius 20 with a feather of 2
    // covers a disc of radius 21 (less what its polygon cuts off).
    Mesh disc;
    AppendConvexFill(disc, CircleOutline({50, 50}, 20.0f), colors::Black, 2.0f);
    const float pi = 3.14159265f;
    // About 1385 with a tolerance of 28. A disc without the outer half of the feather would have
    // about 1257 and fail.
    EXPECT_NEAR(disc.Area(), pi * 21.0f * 21.0f, pi * 21.0f * 21.0f * 0.02f);

    Mesh line;
    AppendLine(line, {0, 0}, {100, 0}, 4.0f, colors::Black, 1.0f);
    // The feather of 1 adds half a unit on each long side, so the width is 5 and the area 500.
    // Feathering the ends as well would give about 505, outside the tolerance.
    EXPECT_NEAR(line.Area(), 100.0f * 5.0f, 1.0f);

    Mesh pill;
    // The radius is far larger than the pill allows. The outline must still keep to the given
    // size, with its top at 100 - 55 = 45 and its left edge at 200 - 150 = 50.
    auto outline = RoundedRectOutline({200, 100}, {300, 110}, 1000.0f);
    float top = 1e9f, left = 1e9f;
    for (Vec2 p : outline) {
        top = std::min(top, p.y);
        left = std::min(left, p.x);
    }
    EXPECT_NEAR(top, 45.0f, 1e-3f);
    EXPECT_NEAR(left, 50.0f, 1e-3f);
}

TEST(Shapes, ADiagonalShadeRunsFromTheTopLeftColourToTheBottomRightAndKeepsTheSoftRim) {
    const Vec2 center{200, 100};
    const Vec2 size{300, 100};
    const Color from = Color::Hex(0xFF0000);
    const Color to = Color::Hex(0x0000FF);
    Mesh mesh;
    AppendConvexFill(mesh, RoundedRectOutline(center, size, 20.0f), from, 2.0f);
    // Copied before shading, which changes the vertices in place, so that the alpha values can be
    // compared afterwards.
    const Mesh flat = mesh;
    ShadeDiagonally(mesh.vertices, center, size, from, to);
    ASSERT_EQ(mesh.vertices.size(), flat.vertices.size());
    const Vec2 topLeft = center - size * 0.5f;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const SDL_Vertex& v = mesh.vertices[i];
        // The share of the way along the diagonal, with x and y counted equally: 0 at the top left
        // corner, (150 + 50) / 400 = 0.5 at the centre and 1 at the bottom right.
        const float t = std::clamp(
            ((v.position.x - topLeft.x) + (v.position.y - topLeft.y)) / (size.x + size.y), 0.0f,
            1.0f);
        EXPECT_NEAR(v.color.r, 255.0f * (1.0f - t), 1.5f);
        EXPECT_NEAR(v.color.b, 255.0f * t, 1.5f);
        EXPECT_EQ(v.color.a, flat.vertices[i].color.a) << "the feathered rim stays as soft";
    }
    // The middle is half way.
    const SDL_Vertex& centroid = *std::min_element(
        mesh.vertices.begin(), mesh.vertices.end(), [&](const SDL_Vertex& a, const SDL_Vertex& b) {
            // Picks the vertex nearest the centre by distance, so the check does not depend on the
            // order in which the fill stores its vertices.
            return std::hypot(a.position.x - center.x, a.position.y - center.y) <
                   std::hypot(b.position.x - center.x, b.position.y - center.y);
        });
    EXPECT_NEAR(centroid.color.r, 127.5f, 2.0f);
}

// All calls append to one mesh, so a single check at the end covers a line without length, one
// without thickness, an outline of two equal points and a rectangle without width.
TEST(Shapes, DegenerateInputAddsNothing) {
    Mesh mesh;
    AppendLine(mesh, {5, 5}, {5, 5}, 3.0f, colors::Black, 1.0f);
    AppendLine(mesh, {0, 0}, {5, 5}, 0.0f, colors::Black, 1.0f);
    AppendRing(mesh, {0, 0}, 10.0f, 2.0f, 0.0f, 0.0f, colors::Black, 1.0f);
    AppendConvexFill(mesh, std::vector<Vec2>{{1, 1}, {1, 1}}, colors::Black, 1.0f);
    AppendFilledRect(mesh, {0, 0, 0, 10}, {}, colors::White);
    EXPECT_TRUE(mesh.Empty());
}

}  // namespace
}  // namespace engine
