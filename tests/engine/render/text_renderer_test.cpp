/*
 * Exercises text layout, measuring, drawing and the picture caches behind them on a headless
 * target. Markup goes into the target's render list and is drawn by DrawFrame, or is passed to
 * Layout and PlaceLayout, which hands the pictures to a callback. The Rasterisations counter shows
 * whether a picture was made or reused, and captured log text shows which faults are reported and
 * how often. Font files and expected missing emoji have to be set before the pictures that depend
 * on them are first asked for. Two tests leave the fixture: one for the cost-bounded cache and one
 * for atlas page reuse.
 */
#include "engine/render/text_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "headless_target.h"

namespace engine {
namespace {

using testing::HeadlessTarget;

class TextRendererTest : public ::testing::Test {
  protected:
    HeadlessTarget target{540, 960, {540.0f, 960.0f}};
    TextStyle style{.size = 40.0f};

    // Queues the text without drawing it, so DrawFrame has to follow. The default position is the
    // centre of the 540 by 960 target.
    void AddText(std::string markup, TextStyle s, Vec2 position = {270, 480}) {
        target.list.Add(
            {.layer = SortingLayer::UIMenu,
             .shape = TextCommand{.markup = std::move(markup), .style = s, .position = position}});
    }
};

TEST_F(TextRendererTest, MeasuredSizeEqualsTheAreaDrawn) {
    struct Case {
        std::string markup;
        float wrapWidth;
        TextAlign align;
    };
    const std::vector<Case> cases = {
        {"Water", 0, TextAlign::Left},
        {"<sprite index=0> Fire", 0, TextAlign::Center},
        {"Steam <color=#E03131>hot</color> cloud", 0, TextAlign::Right},
        {"two\nlines", 0, TextAlign::Center},
        {"a much longer sentence that has to wrap over lines", 300, TextAlign::Center},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        TextStyle s = style;
        s.wrapWidth = c.wrapWidth;
        s.align = c.align;
        Vec2 measured = target.text.MeasureRichText(c.markup, s);
        const TextLayout& layout = target.text.Layout(c.markup, s);
        Rect drawn = target.text.PlaceLayout(layout, {10, 20}, 1.0f, colors::Black, 1.0f,
                                             [](const AtlasImage&, const SDL_FRect&, Color) {});
        EXPECT_GT(measured.x, 0.0f);
        EXPECT_FLOAT_EQ(drawn.w, measured.x);
        EXPECT_FLOAT_EQ(drawn.h, measured.y);
        // Only the last case wraps: it must stay within 300 and be taller than 2.5 * 40 = 100, so
        // it has to take several lines.
        if (c.wrapWidth > 0) {
            EXPECT_LE(measured.x, c.wrapWidth);
            EXPECT_GT(measured.y, 2.5f * 40.0f);
        }
    }
}

// Texts written on other systems carry "\r\n" or a lone "\r": each is one line break,
// never a character of its own (the font has no picture for it and draws a box).
TEST_F(TextRendererTest, CrLfCrAndLfAreEachOneLineBreak) {
    struct Case {
        const char* name;
        std::string markup;
        std::vector<std::string> lines;
    };
    // The space before a break is dropped from the laid-out text, so the expected lines end in
    // "to" without it. A break at the very end still opens an empty last line.
    const std::vector<Case> cases = {
        {"LF",
         "Create 20 new elements to \nunlock this mode",
         {"Create 20 new elements to", "unlock this mode"}},
        {"CRLF",
         "Create 20 new elements to \r\nunlock this mode",
         {"Create 20 new elements to", "unlock this mode"}},
        {"CR",
         "Create 20 new elements to \runlock this mode",
         {"Create 20 new elements to", "unlock this mode"}},
        {"BlankLineBetweenCRLFs", "one\r\n\r\ntwo", {"one", "", "two"}},
        {"LFThenCRIsTwoBreaks", "one\n\rtwo", {"one", "", "two"}},
        {"CRLFInsideAColourSpan", "<color=#E03131>hot\r\ncold</color>", {"hot", "cold"}},
        {"TrailingCR", "end\r", {"end", ""}},
    };
    // 2000 is wider than these texts need, so the wrapped pass should give the same lines as the
    // plain one.
    TextStyle wrapped = style;
    wrapped.wrapWidth = 2000.0f;
    for (const TextStyle& s : {style, wrapped}) {
        // The step from one line to the next, taken as the height that two lines add over one.
        const float lineAdvance =
            target.text.MeasureRichText("a\nb", s).y - target.text.MeasureRichText("a", s).y;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (s.wrapWidth > 0 ? " wrapped" : ""));
            const TextLayout& layout = target.text.Layout(c.markup, s);
            // Starts with an empty string for each expected line, so a blank line, which has no
            // item to fill it, still compares equal.
            std::vector<std::string> lines(c.lines.size());
            for (const TextItem& item : layout.items) {
                EXPECT_EQ(item.text.find_first_of("\r\n"), std::string::npos) << item.text;
                // An item's top divided by the line step gives its line number, rounded to absorb
                // float error. Several items on one line are joined in layout order.
                const auto line = static_cast<std::size_t>(std::lround(item.box.y / lineAdvance));
                ASSERT_LT(line, lines.size()) << item.text;
                lines[line] += item.text;
            }
            EXPECT_EQ(lines, c.lines);
            // For "one\r\n\r\ntwo" this is one line height plus 2 steps, so the blank line has to
            // take up room as well.
            EXPECT_FLOAT_EQ(layout.size.y, target.text.MeasureRichText("a", s).y +
                                               (c.lines.size() - 1) * lineAdvance);
        }
    }
}

TEST_F(TextRendererTest, InlinePicturesTakeASquareOfTheLineHeight) {
    Vec2 picture = target.text.MeasureRichText("<sprite index=5>", style);
    EXPECT_GT(picture.y, 40.0f);
    EXPECT_FLOAT_EQ(picture.x, picture.y);
    Vec2 labelled = target.text.MeasureRichText("<sprite index=5> Fire", style);
    EXPECT_GT(labelled.x, picture.x + target.text.MeasureRichText("Fire", style).x);
}

TEST_F(TextRendererTest, SameTextsRasteriseOnlyOnTheFirstFrame) {
    auto submitFrame = [&] {
        target.list.Clear();
        AddText("<sprite index=10> Water", style);
        AddText("Score <color=#2F9E44>120</color>", style, {270, 600});
        AddText("faded", style, {270, 700});
        target.DrawFrame();
    };
    submitFrame();
    std::size_t afterFirst = target.text.Rasterisations();
    // The text runs are " Water", "Score ", "120" and "faded": a colour change splits a text into
    // separately cached pictures.
    EXPECT_EQ(afterFirst, 5u);  // one emoji and four text runs
    submitFrame();
    submitFrame();
    EXPECT_EQ(target.text.Rasterisations(), afterFirst);

    // A new colour or opacity is a tint of the cached picture, not a new one.
    target.list.Clear();
    TextStyle red = style;
    // Differs from the cached "faded" in both colour and alpha, so neither may be part of what
    // identifies a picture.
    red.color = {255, 0, 0, 128};
    AddText("faded", red);
    target.DrawFrame();
    EXPECT_EQ(target.text.Rasterisations(), afterFirst);
}

TEST_F(TextRendererTest, AFrameBudgetSpreadsNewPicturesOverFramesAndLosesNone) {
    struct Case {
        const char* name;
        std::optional<double> budget;
        bool completeFrames;
        std::vector<std::size_t> madePerFrame;  // until nothing is left
    };
    // A spent budget still lets each frame make one picture; a screenshot makes them all.
    const Case cases[] = {{"no budget", std::nullopt, false, {5}},
                          {"spent at once", 0.0, false, {1, 1, 1, 1, 1}},
                          {"spent, complete frames", 0.0, true, {5}},
                          {"ample", 10.0, false, {5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new target per case, because pictures cached by an earlier one would leave nothing to
        // make.
        HeadlessTarget fresh{540, 960, {540.0f, 960.0f}};
        fresh.text.SetFrameBudget(c.budget);
        auto frame = [&] {
            fresh.list.Clear();
            fresh.list.Add(
                {.shape = TextCommand{
                     .markup = "<sprite index=10> Water", .style = style, .position = {270, 480}}});
            fresh.list.Add({.shape = TextCommand{.markup = "Score <color=#2F9E44>120</color>",
                                                 .style = style,
                                                 .position = {270, 600}}});
            fresh.list.Add(
                {.shape = TextCommand{.markup = "faded", .style = style, .position = {270, 700}}});
            const std::size_t before = fresh.text.Rasterisations();
            // Comes before DrawFrame, since it tells the renderer whether this frame may leave
            // pictures for later.
            fresh.text.BeginFrame(c.completeFrames);
            fresh.DrawFrame();
            return fresh.text.Rasterisations() - before;
        };
        std::vector<std::size_t> made;
        // Ends at the first frame that makes nothing, which is not recorded. In the "spent at
        // once" case that is the sixth frame; the cap of 10 stops the loop if pictures kept being
        // made.
        for (std::size_t n = frame(); n > 0 && made.size() < 10; n = frame()) {
            made.push_back(n);
        }
        EXPECT_EQ(made, c.madePerFrame);
        EXPECT_EQ(fresh.text.Deferred(), 0u) << "every picture was made, none lost";
    }
}

TEST_F(TextRendererTest, EmojiOutsideTheSheetDrawsNothingAndLogsOncePerIndex) {
    Log::StartCapture();
    EXPECT_EQ(target.text.EmojiImage(999999), nullptr);
    EXPECT_EQ(target.text.EmojiImage(999999), nullptr);
    EXPECT_EQ(target.text.EmojiImage(-1), nullptr);
    // A third request for the same index, this time through markup, must not add a second line to
    // the log.
    AddText("<sprite index=999999>", style);
    target.DrawFrame();
    std::string log = Log::StopCapture();

    auto count = [&](const std::string& needle) {
        std::size_t n = 0;
        for (auto at = log.find(needle); at != std::string::npos; at = log.find(needle, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(count("error: TextRenderer: no emoji picture 999999"), 1u);
    EXPECT_EQ(count("no emoji picture -1"), 1u);

    // One its caller shows on purpose is a warning: an error line is always a real fault.
    target.text.ExpectMissingEmoji(424242);
    Log::StartCapture();
    EXPECT_EQ(target.text.EmojiImage(424242), nullptr);
    EXPECT_EQ(Log::StopCapture(), "warning: TextRenderer: no emoji picture 424242 (the sheet has " +
                                      std::to_string(target.text.Sheet().Count()) + ")\n");
    EXPECT_NE(target.text.EmojiImage(3654), nullptr);
    EXPECT_GT(target.text.Sheet().Count(), 3655);
}

TEST_F(TextRendererTest, AComposedPictureIsTheSizeOfItsBase) {
    EmojiSheet& sheet = target.text.Sheet();
    // Loads the sheet before its count is read; no picture has been asked for yet that could have
    // loaded it.
    sheet.EnsureLoaded();
    const int composed = sheet.Count() - 1;
    ASSERT_TRUE(sheet.IsComposed(composed));
    const AtlasImage* picture = target.text.EmojiImage(composed);
    ASSERT_NE(picture, nullptr);
    int baseIndex = 0;
    while (sheet.Key(baseIndex) != sheet.Sequence(composed)) {
        // The increment sits inside the assertion, so a pass both moves on and checks the bound.
        // The search covers indices 0 to composed - 1 and fails on reaching the composed picture
        // itself.
        ASSERT_LT(++baseIndex, composed) << "the base of a composed picture is on the sheet";
    }
    const AtlasImage* base = target.text.EmojiImage(baseIndex);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(picture->Width(), base->Width());
    EXPECT_EQ(picture->Height(), base->Height());
}

TEST_F(TextRendererTest, AMissingFontLogsOnceAndItsTextDrawsNothing) {
    // Set before any text is drawn, so no picture from a working font can be in the cache.
    target.text.Fonts().SetFontFile(FontFace::Regular, "/nonexistent/NoSuchSans.ttf");
    Log::StartCapture();
    AddText("invisible", style);
    target.DrawFrame();
    target.DrawFrame();
    std::string log = Log::StopCapture();
    EXPECT_EQ(target.text.MeasureRichText("invisible", style).x, 0.0f);
    EXPECT_EQ(target.text.Rasterisations(), 0u);
    // find and rfind agree when the name occurs once, but also when it is absent, so its presence
    // is checked first.
    EXPECT_NE(log.find("DejaVuSans.ttf"), std::string::npos);
    EXPECT_EQ(log.find("DejaVuSans.ttf"), log.rfind("DejaVuSans.ttf"));
    // Pictures do not need the text font.
    EXPECT_GT(target.text.MeasureRichText("<sprite index=1>", style).x, 0.0f);
}

// A cut-down emoji font (the browser's) that lost a glyph must say so: the picture
// would draw blank without a word. A font with a text face's few symbols stands in.
TEST_F(TextRendererTest, APictureTheEmojiFontLacksIsAnErrorNamingItsCodePoint) {
    EmojiSheet& sheet = target.text.Sheet();
    sheet.EnsureLoaded();
    // A plain picture and a composed one can share a base sequence, so the flag is needed to tell
    // them apart. Gives -1 when nothing matches.
    auto find = [&](std::string_view base, bool composed) {
        for (int i = 0; i < sheet.Count(); ++i) {
            if (sheet.Sequence(i) == base && sheet.IsComposed(i) == composed) {
                return i;
            }
        }
        return -1;
    };
    target.text.Fonts().SetFontFile(FontFace::Emoji,
                                    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    struct Case {
        const char* base;
        bool composed;
        const char* missing;  // the code point reported, or null when the font has it
    };
    // Fire; a red heart and a sun, which the text face has; a composed fire picture.
    const Case cases[] = {{"\U0001F525", false, "U+1F525"},
                          {"\u2764\uFE0F", false, nullptr},
                          {"\u2600\uFE0F", false, nullptr},
                          {"\U0001F525", true, "U+1F525"}};
    // The first and last cases lack the same code point yet are different pictures, so both must
    // log: the report is limited per picture, not per code point.
    for (const Case& c : cases) {
        const int index = find(c.base, c.composed);
        SCOPED_TRACE(index);
        ASSERT_GE(index, 0) << "the sheet has the picture";
        Log::StartCapture();
        target.text.EmojiImage(index);
        target.text.EmojiImage(index);
        const std::string log = Log::StopCapture();
        if (c.missing) {
            const std::string line = std::string("no glyph for ") + c.missing;
            EXPECT_NE(log.find(line), std::string::npos) << log;
            EXPECT_EQ(log.find(line), log.rfind(line)) << "once per picture";
        } else {
            EXPECT_EQ(log.find("no glyph"), std::string::npos) << log;
        }
    }
}

TEST_F(TextRendererTest, APictureTheFirstFontLacksWaitsForTheWholeFontWithoutAnError) {
    EmojiSheet& sheet = target.text.Sheet();
    sheet.EnsureLoaded();
    auto find = [&](std::string_view base) {
        for (int i = 0; i < sheet.Count(); ++i) {
            if (sheet.Sequence(i) == base && !sheet.IsComposed(i)) {
                return i;
            }
        }
        return -1;
    };
    const int fire = find("\U0001F525");     // not in the text face that stands in for a cut
    const int heart = find("\u2764\uFE0F");  // in it
    ASSERT_GE(fire, 0);
    ASSERT_GE(heart, 0);
    // The first font: a face holding the heart but not the fire; the whole one comes later.
    target.text.Fonts().SetFontFile(FontFace::Emoji,
                                    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    // Has to be declared before the fire is requested; until the file arrives, a missing glyph
    // then means waiting rather than an error. The call is static, so it is not tied to this
    // renderer's own library.
    FontLibrary::ExpectLaterFile(FontFace::Emoji);
    Log::StartCapture();
    EXPECT_EQ(target.text.EmojiImage(fire), nullptr);
    EXPECT_EQ(target.text.EmojiImage(fire), nullptr);
    EXPECT_NE(target.text.EmojiImage(heart), nullptr);
    EXPECT_EQ(Log::StopCapture().find("no glyph"), std::string::npos);

    FontLibrary::LaterFileArrived(FontFace::Emoji,
                                  "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
    EXPECT_FALSE(FontLibrary::LaterFileExpected(FontFace::Emoji));
    // The two null results above must not stick once the font has been replaced.
    EXPECT_NE(target.text.EmojiImage(fire), nullptr) << "drawn once the whole font is here";
    // A library made after the arrival opens the whole font too.
    FontLibrary later;
    TTF_Font* whole = later.Get(FontFace::Emoji, 0);
    ASSERT_NE(whole, nullptr);
    EXPECT_NE(TTF_GlyphIsProvided32(whole, 0x1F525), 0);
    // Clears the static record of later files, which would otherwise carry over into other tests
    // in this process.
    FontLibrary::ResetLaterFiles();
}

TEST_F(TextRendererTest, FitFontSizeGivesTheLargestSizeThatFits) {
    const std::string name = "<sprite index=0> Philosopher's stone";
    float natural = target.text.MeasureRichText(name, style).x;
    // With room to spare the style's own size comes back: the fit shrinks text but does not
    // enlarge it.
    EXPECT_EQ(target.text.FitFontSize(name, style, natural + 1.0f), 40.0f);

    // Width roughly follows size, so 60% of the width calls for about 40 * 0.6 = 24, under the
    // floor of 28 given as the last argument.
    float fitted = target.text.FitFontSize(name, style, natural * 0.6f, 28.0f);
    EXPECT_LT(fitted, 40.0f);
    EXPECT_GE(fitted, 28.0f);
    TextStyle at = style;
    at.size = fitted;
    // At the floor the text may still be too wide, so the width is checked only above it.
    if (fitted > 28.0f) {
        EXPECT_LE(target.text.MeasureRichText(name, at).x, natural * 0.6f);
    }
    // One unit more must overflow, which shows that the result is less than one unit short of the
    // largest fit.
    at.size = fitted + 1.0f;
    EXPECT_GT(target.text.MeasureRichText(name, at).x, natural * 0.6f);

    // A width of 1 cannot be met, and the floor is returned even though the text overflows.
    EXPECT_EQ(target.text.FitFontSize(name, style, 1.0f, 28.0f), 28.0f);
}

TEST(LruCache, DropsTheLeastRecentlyUsedOverItsCost) {
    LruCache<int> cache(10);
    cache.Put("a", 1, 4);
    cache.Put("b", 2, 4);
    ASSERT_NE(cache.Find("a"), nullptr);  // "b" is now the oldest
    // The total would be 4 + 4 + 4 = 12, over the cap of 10, so "b" goes and 8 remains. Without
    // the lookup above, "a" would have been dropped instead.
    cache.Put("c", 3, 4);
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(*cache.Find("c"), 3);
    EXPECT_EQ(cache.TotalCost(), 8u);
    cache.Put("huge", 4, 50);  // kept alone even over the cap
    // Dropping the other entries cannot bring 50 under 10, so eviction stops at the entry just
    // added.
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(*cache.Find("huge"), 4);
}

TEST(TextRendererAtlas, TextsOnAReusedPageAreRasterisedAgainAfterTheBatchIsSent) {
    auto device = RenderDevice::CreateHeadless(64, 64);
    // Room for one atlas page only.
    TextRenderer text(device->Renderer(), 20u << 20);
    int flushes = 0;
    // Runs before a page's contents are replaced, while queued drawing may still refer to them;
    // here it just counts.
    text.SetBeforePageReuse([&] { ++flushes; });
    const TextStyle big{.size = 200.0f};
    auto place = [&](const std::string& markup) {
        int placed = 0;
        text.PlaceLayout(text.Layout(markup, big), {0, 0}, 1.0f, colors::Black, 1.0f,
                         [&](const AtlasImage& image, const SDL_FRect&, Color) {
                             EXPECT_NE(image.texture, nullptr);
                             ++placed;
                         });
        return placed;
    };
    ASSERT_EQ(place("word 0"), 1);
    const std::size_t afterFirst = text.Rasterisations();
    ASSERT_EQ(place("word 0"), 1);
    EXPECT_EQ(text.Rasterisations(), afterFirst);
    // Each number makes a new text and so a new picture, until the single page is full and gets
    // reused. The bound of 80 keeps the loop finite if that does not happen, and the assertion
    // after it then fails.
    for (int i = 1; i < 80 && flushes == 0; ++i) {
        ASSERT_EQ(place("word " + std::to_string(i)), 1);
    }
    ASSERT_EQ(flushes, 1) << "the page was never reused";
    EXPECT_EQ(text.Atlas().PageCount(), 1);
    const std::size_t beforeAgain = text.Rasterisations();
    // "word 0" sat on the page that was reused, so its old picture no longer counts and exactly
    // one new one is made.
    EXPECT_EQ(place("word 0"), 1);
    EXPECT_EQ(text.Rasterisations(), beforeAgain + 1);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A name in scripts the text font lacks draws no missing-glyph box: emoji come from the
// emoji font at the line's height, the rest as U+FFFD; every piece is drawn and measured.
TEST_F(TextRendererTest, CharactersTheTextFontLacksComeFromTheEmojiFontOrAreReplaced) {
    // The space after the emoji and the replacement character share the text font, so they form
    // one item: three items, not four.
    const TextLayout& layout = target.text.Layout("Ana 🔥 王", style);
    ASSERT_EQ(layout.items.size(), 3u);
    EXPECT_FALSE(layout.items[0].emoji);
    EXPECT_EQ(layout.items[0].text, "Ana ");
    EXPECT_TRUE(layout.items[1].emoji);
    EXPECT_EQ(layout.items[1].text, "🔥");
    EXPECT_FALSE(layout.items[2].emoji);
    EXPECT_EQ(layout.items[2].text, " \uFFFD");
    const TextItem& fire = layout.items[1];
    EXPECT_FLOAT_EQ(fire.box.h, layout.items[0].box.h) << "the emoji is one line high";
    EXPECT_GT(fire.box.w, 0.6f * fire.box.h);
    EXPECT_LT(fire.box.w, 1.6f * fire.box.h);

    std::vector<SDL_FRect> drawn;
    std::vector<Color> tints;
    target.text.PlaceLayout(layout, {0, 0}, 1.0f, colors::Black, 1.0f,
                            [&](const AtlasImage& image, const SDL_FRect& dest, Color tint) {
                                EXPECT_NE(image.texture, nullptr);
                                drawn.push_back(dest);
                                tints.push_back(tint);
                            });
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(tints[1], colors::White) << "the emoji keeps its own colours";
    // Half a unit of slack allows for rounding; apart from that the picture has to stay inside the
    // box measured for it.
    EXPECT_LE(drawn[1].h, fire.box.h + 0.5f);
    EXPECT_GE(drawn[1].x, fire.box.x - 0.5f);
    EXPECT_LE(drawn[1].x + drawn[1].w, fire.box.x + fire.box.w + 0.5f);
}

}  // namespace
}  // namespace engine
