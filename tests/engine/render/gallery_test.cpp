// Writes pictures of the drawing primitives to <build>/gallery/render/ for people to look
// at; the checks here only make sure each picture was written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/log.h"
#include "engine/paths.h"
#include "headless_target.h"

namespace engine {
namespace {

using testing::HeadlessTarget;

// Save clears to this colour before drawing; it has the same value as the default background of
// HeadlessTarget::DrawFrame.
constexpr Color PAPER{0xF6, 0xF4, 0xEF, 0xFF};
constexpr Color INK{0x2B, 0x2D, 0x42, 0xFF};
// The rich text test writes this colour, REWARD, SUCCESS and LOSS again as hex digits inside its
// markup (4C6EF5 here), because colour tags are plain text. A changed value has to be changed
// there too, or the pictures stop matching each other.
constexpr Color ACCENT{0x4C, 0x6E, 0xF5, 0xFF};
constexpr Color REWARD{0xF5, 0x9F, 0x00, 0xFF};
constexpr Color SUCCESS{0x2F, 0x9E, 0x44, 0xFF};
constexpr Color LOSS{0xE0, 0x31, 0x31, 0xFF};

// Each test builds its own HeadlessTarget, fills its render list and ends with Save, which does
// the drawing. The fixture holds no state. The tests share only the output folder, so each must
// pass a different file name or it overwrites another picture.
class RenderGallery : public ::testing::Test {
  protected:
    static std::filesystem::path Folder() {
        return std::filesystem::path(ELEMIX_BINARY_DIR) / "gallery" / "render";
    }

    // A failed ASSERT returns from this function only, not from the calling test. That is enough
    // as long as Save stays the last call of a test.
    void Save(HeadlessTarget& target, const std::string& name) {
        ASSERT_TRUE(Paths::EnsureDir(Folder()));
        // The list is drawn only here, so commands added after Save would not be in the picture.
        target.DrawFrame(PAPER);
        EXPECT_TRUE(target.device->SavePng(Folder() / name));
    }

    // An element piece as the play field shows it: a white pill with a soft shadow, the
    // emoji on the left and the name on the right, its width following the text.
    static void AddPiece(HeadlessTarget& target, Vec2 center, const std::string& name, int emoji,
                         bool lifted = false) {
        TextStyle style{.size = 40.0f, .color = INK};
        // The name becomes part of the markup, so any tags in it would be parsed too. Water with
        // 2815 gives "<sprite index=2815> Water".
        std::string markup = "<sprite index=" + std::to_string(emoji) + "> " + name;
        // Measured with the same markup and style that are drawn below; if the two differed, the
        // pill would no longer fit its text.
        Vec2 text = target.text.MeasureRichText(markup, style);
        // A lifted piece gets a darker, lower and softer shadow. The cast is needed because the
        // alpha is picked at run time as an int, and braces do not allow narrowing it to a byte.
        Shadow shadow{.color = {0, 0, 0, static_cast<std::uint8_t>(lifted ? 70 : 45)},
                      .offset = {0, lifted ? 14.0f : 6.0f},
                      .blur = lifted ? 36.0f : 20.0f};
        // The pill is 64 units wider than the text and has a fixed height: text 200 wide gives a
        // pill of 264 by 110.
        target.list.Add({.layer = lifted ? SortingLayer::Dragging : SortingLayer::Default,
                         .shape = RoundedRectCommand{
                             .center = center,
                             .size = {text.x + 64.0f, 110.0f},
                             .fill = lifted ? Color{0xEE, 0xF2, 0xFF, 0xFF} : colors::White,
                             .shadow = shadow}});
        // Order 1 puts the text over its pill. Both commands must name the same layer, or a lifted
        // piece would be split between two layers.
        target.list.Add(
            {.layer = lifted ? SortingLayer::Dragging : SortingLayer::Default,
             .order = 1,
             .shape = TextCommand{.markup = markup, .style = style, .position = center}});
    }
};

TEST_F(RenderGallery, EmojiTilesInPills) {
    HeadlessTarget target(1080, 900, {1080.0f, 900.0f});
    const std::pair<const char*, int> elements[] = {
        {"Water", 2815}, {"Fire", 2814}, {"Earth", 2619},  {"Air", 2802},
        {"Steam", 2791}, {"Lava", 2608}, {"Family", 2000}, {"Keycap", 3300}};
    for (int i = 0; i < 8; ++i) {
        // Two columns and four rows, using integer division for the row. Index 5, Lava, is the
        // lifted one and lands in column 1, row 2, at (810, 390).
        AddPiece(target, {270.0f + (i % 2) * 540.0f, 90.0f + (i / 2) * 150.0f}, elements[i].first,
                 elements[i].second, i == 5);
    }
    // Panel tiles: emoji above, name below, the name shrunk to fit the tile.
    const std::pair<const char*, int> tiles[] = {
        {"Philosopher's stone", 2948}, {"Mountain", 2607}, {"Rainbow", 2804}};
    for (int i = 0; i < 3; ++i) {
        // Centres at x 200, 540 and 880 with tiles 280 wide leave gaps of 60 units between them.
        Vec2 center{200.0f + i * 340.0f, 760.0f};
        target.list.Add(
            {.shape = RoundedRectCommand{
                 .center = center, .size = {280, 220}, .cornerRadius = 36, .shadow = Shadow{}}});
        // Canvas y grows downwards, so -30 moves the emoji up from the tile's centre and the +65
        // below moves the name down.
        target.list.Add({.order = 1,
                         .shape = SpriteCommand{.emojiIndex = tiles[i].second,
                                                .position = center + Vec2{0, -30},
                                                .size = {110, 110}}});
        // Built anew for each tile, so a size shrunk for a long name does not carry over to the
        // next one.
        TextStyle style{.size = 36.0f, .color = INK, .align = TextAlign::Center};
        // The limit of 250 leaves 15 units free on either side of the 280 wide tile. The fitted
        // size has to be stored in the style before the text command copies it.
        style.size = target.text.FitFontSize(tiles[i].first, style, 250.0f, 28.0f);
        target.list.Add(
            {.order = 1,
             .shape = TextCommand{
                 .markup = tiles[i].first, .style = style, .position = center + Vec2{0, 65}}});
    }
    Save(target, "emoji_tiles.png");
}

TEST_F(RenderGallery, LinesOfSeveralThicknesses) {
    // Canvas and output have the same size, so one unit is one pixel and the thinnest line is half
    // a pixel thick.
    HeadlessTarget target(1080, 700, {1080.0f, 700.0f});
    const float thicknesses[] = {0.5f, 1.0f, 2.0f, 3.0f, 4.0f, 8.0f, 16.0f};
    for (int i = 0; i < 7; ++i) {
        float x = 60.0f + i * 140.0f;
        Color grey{0x44, 0x44, 0x44, 0xFF};
        target.list.Add({.shape = LineCommand{{x, 40}, {x + 100, 40}, thicknesses[i], grey}});
        // This line and the next slope by different amounts and cross near the bottom, which shows
        // the edges at two angles and the overlap of two lines.
        target.list.Add({.shape = LineCommand{{x, 80}, {x + 100, 300}, thicknesses[i], grey}});
        target.list.Add({.shape = LineCommand{{x + 100, 80}, {x + 70, 300}, thicknesses[i], grey}});
        target.list.Add({.shape = TextCommand{.markup = Log::Join(thicknesses[i]),
                                              .style = {.size = 28.0f, .color = INK},
                                              .position = {x + 50, 340}}});
    }
    // Links between dots on the play field: thin dark lines fading with distance.
    for (int i = 0; i < 12; ++i) {
        Vec2 a{80.0f + i * 80.0f, 450.0f};
        // The lower dots are spaced 75 apart against 80 above, so the links change their lean: 40
        // units to the right at i = 0, upright at i = 8 and 15 to the left at i = 11.
        Vec2 b{120.0f + i * 75.0f, 620.0f - (i % 3) * 40.0f};
        // The float divisor matters, since i / 12 in integers would be 0 throughout. Strength
        // falls from 1 to 1/12, which takes the thickness from 4 to about 0.33; the colour itself
        // stays opaque.
        float strength = 1.0f - i / 12.0f;
        target.list.Add({.shape = LineCommand{a, b, 4.0f * strength, {0x33, 0x33, 0x33, 0xFF}}});
        // The translucent dots have order 1 and so lie over the line ends.
        target.list.Add({.order = 1, .shape = DiscCommand{a, 6.0f, {0, 0, 0, 90}}});
        target.list.Add({.order = 1, .shape = DiscCommand{b, 5.0f, {0, 0, 0, 60}}});
    }
    Save(target, "lines.png");
}

TEST_F(RenderGallery, RichTextWithAColourSpan) {
    HeadlessTarget target(1080, 800, {1080.0f, 800.0f});
    target.list.Add({.shape = TextCommand{.markup = "Elemix",
                                          .style = {.size = 72.0f, .color = INK, .bold = true},
                                          .position = {540, 70}}});
    // The colour span holds a sprite as well as a word, and the exclamation mark after its closing
    // tag shows the return to the style's own colour.
    target.list.Add(
        {.shape = TextCommand{.markup = "<sprite index=2814> Fire + <sprite index=2815> Water = "
                                        "<color=#2F9E44><sprite index=2791> Steam</color>!",
                              .style = {.size = 44.0f, .color = INK},
                              .position = {540, 180}}});
    target.list.Add(
        {.shape = TextCommand{
             .markup = "Score <b>1,250</b>  <color=#F59F00>+50 <sprite index=2839></color>"
                       "  <color=#E03131>lost</color> <color=#4C6EF5>accent</color>",
             .style = {.size = 40.0f, .color = INK},
             .position = {540, 260}}});
    const TextAlign aligns[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    for (int i = 0; i < 3; ++i) {
        // The cards are 330 wide at steps of 350, which leaves 20 units between them. Each card is
        // centred 160 to the right of topLeft, so its left edge lies 5 units left of that point.
        Vec2 topLeft{30.0f + i * 350.0f, 330.0f};
        target.list.Add({.shape = RoundedRectCommand{.center = topLeft + Vec2{160, 200},
                                                     .size = {330, 400},
                                                     .cornerRadius = 24,
                                                     .outlineWidth = 2,
                                                     .outlineColor = ACCENT}});
        // A pivot of {0, 0} makes the position the text's top left corner. It starts 15 units
        // inside the card, and wrapping at 300 leaves another 15 on the right.
        target.list.Add(
            {.order = 1,
             .shape = TextCommand{
                 .markup = "A long hint text wraps within its card: <color=#E03131>"
                           "malformed <sprite index=> and <color=#zzz></color> tags "
                           "stay as text",
                 .style = {.size = 32.0f, .color = INK, .align = aligns[i], .wrapWidth = 300.0f},
                 .position = topLeft + Vec2{10, 10},
                 .pivot = {0, 0}}});
    }
    Save(target, "rich_text.png");
}

TEST_F(RenderGallery, FilledRingsAndBars) {
    HeadlessTarget target(1080, 600, {1080.0f, 600.0f});
    target.list.Add({.shape = RingCommand{.center = {180, 180},
                                          .radius = 110,
                                          .thickness = 24,
                                          .color = {0xE0, 0xE0, 0xE0, 0xFF}}});
    // Same centre, radius and thickness as the grey ring, one order higher, so the grey shows only
    // where the 70% arc is missing.
    target.list.Add({.order = 1,
                     .shape = RingCommand{.center = {180, 180},
                                          .radius = 110,
                                          .thickness = 24,
                                          .color = SUCCESS,
                                          .fill = 0.7f}});
    target.list.Add({.order = 2,
                     .shape = TextCommand{.markup = "70%",
                                          .style = {.size = 56, .color = INK, .bold = true},
                                          .position = {180, 180}}});
    // The same 70% as a filled image: a sector of 252 degrees that starts at the top.
    target.list.Add({.shape = FilledImageCommand{.center = {540, 180},
                                                 .size = {220, 220},
                                                 .tint = REWARD,
                                                 .fill = {.method = FillMethod::Radial360,
                                                          .origin = FillOrigin::Top,
                                                          .amount = 0.7f}}});
    target.list.Add({.shape = DiscCommand{{880, 180}, 100, ACCENT}});
    // Drawn over a disc of the same radius, with the arc running anticlockwise, unlike the green
    // ring.
    target.list.Add({.order = 1,
                     .shape = RingCommand{.center = {880, 180},
                                          .radius = 100,
                                          .thickness = 3,
                                          .color = INK,
                                          .fill = 0.7f,
                                          .clockwise = false}});
    for (int i = 0; i < 3; ++i) {
        Vec2 center{540.0f, 400.0f + i * 70.0f};
        target.list.Add(
            {.shape = RoundedRectCommand{
                 .center = center, .size = {900, 44}, .fill = {0xE6, 0xE4, 0xDF, 0xFF}}});
        // The fill gets the full size of its track, and the amount alone shortens it: 0.25, 0.60
        // and 0.95 from top to bottom. The last bar takes the LOSS colour.
        target.list.Add({.order = 1,
                         .shape = FilledImageCommand{.center = center,
                                                     .size = {900, 44},
                                                     .tint = i == 2 ? LOSS : SUCCESS,
                                                     .fill = {.amount = 0.25f + 0.35f * i}}});
    }
    Save(target, "rings_and_bars.png");
}

}  // namespace
}  // namespace engine
