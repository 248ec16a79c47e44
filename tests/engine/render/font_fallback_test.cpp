/*
 * Checks how text is split between the text font and the emoji font, using the fonts the game
 * ships with. SplitByFont cuts a name into runs that each use one font, and puts U+FFFD in place
 * of characters neither font can draw. Whether a character may be typed is a separate question,
 * asked per character through CanTypeCharacter. Underneath both lies the UTF-8 decoding, which is
 * tested on its own at the end.
 */
#include "engine/render/font_fallback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/utf8.h"

namespace engine {
namespace {

// The game's own fonts: what a player's name is drawn with.
class FontFallbackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        regular = fonts.Get(FontFace::Regular, 40);
        emoji = fonts.Get(FontFace::Emoji, FontLibrary::EMOJI_STRIKE_SIZE);
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use both
        // fonts without checking them.
        ASSERT_NE(regular, nullptr) << "the text font is part of the game";
        ASSERT_NE(emoji, nullptr) << "the emoji font is part of the game";
    }

    // Every character of every run has a glyph in the font that draws it: no box.
    void ExpectNoMissingGlyph(const std::vector<FontRun>& runs) {
        for (const FontRun& run : runs) {
            for (char32_t point : CodePoints(run.text)) {
                // Parts of a sequence, such as the joiner inside a family or job emoji, are not
                // drawn on their own, so a missing glyph there is no fault.
                if (!IsSequencePart(point)) {
                    EXPECT_NE(TTF_GlyphIsProvided32(run.emoji ? emoji : regular, point), 0)
                        << "U+" << std::hex << static_cast<unsigned>(point) << " in \"" << run.text
                        << "\"";
                }
            }
        }
    }

    FontLibrary fonts;
    TTF_Font* regular = nullptr;
    TTF_Font* emoji = nullptr;
};

TEST_F(FontFallbackTest, NamesDrawFromTheFontThatHasThemAndTypeOnlyWhenDrawnAsThemselves) {
    const struct {
        const char* what;
        std::string name;
        std::vector<FontRun> drawn;
        bool typeable;
    } cases[] = {
        {"Latin with accents", "Zoë Ångström-Nguyễn", {{false, "Zoë Ångström-Nguyễn"}}, true},
        {"Cyrillic", "Дмитрий", {{false, "Дмитрий"}}, true},
        {"Greek", "Σωκράτης", {{false, "Σωκράτης"}}, true},
        {"Armenian and Georgian", "Արամ თამარ", {{false, "Արամ თამარ"}}, true},
        {"Chinese", "王小明", {{false, "\uFFFD\uFFFD\uFFFD"}}, false},
        {"Chinese among Latin", "Li 李", {{false, "Li \uFFFD"}}, false},
        {"emoji after a name", "Ana 🔥", {{false, "Ana "}, {true, "🔥"}}, true},
        {"an emoji sequence", "👩‍🔬🇫🇷", {{true, "👩‍🔬🇫🇷"}}, true},
        {"control characters", "a\x01\tb\x7F", {{false, "a\uFFFD\uFFFDb\uFFFD"}}, false},
        {"malformed bytes", "ab\xFF\xC3", {{false, "ab\uFFFD\uFFFD"}}, true},
        {"right to left", "שלום", {{false, "שלום"}}, false},
        {"a direction override", "a\u202Eb", {{false, "a\u202Eb"}}, false},
    };
    // Drawing and typing can disagree. Hebrew draws as it stands but can't be typed, while
    // malformed bytes draw as U+FFFD and still count as typeable.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<FontRun> runs = SplitByFont(c.name, regular, emoji);
        // Must stop the case when the counts differ, because the loop below indexes both lists
        // with the same i.
        ASSERT_EQ(runs.size(), c.drawn.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].emoji, c.drawn[i].emoji) << i;
            EXPECT_EQ(runs[i].text, c.drawn[i].text) << i;
        }
        ExpectNoMissingGlyph(runs);
        // One refused character makes the whole name untypeable: "Li 李" fails on its last
        // character alone.
        bool typeable = true;
        for (char32_t point : CodePoints(c.name)) {
            typeable = typeable && CanTypeCharacter(fonts, point);
        }
        // Malformed bytes never come from a keyboard; they read as U+FFFD, which draws.
        EXPECT_EQ(typeable, c.typeable);
    }
}

TEST_F(FontFallbackTest, WithoutAnEmojiFontEmojiAreReplacedNotBoxed) {
    const std::vector<FontRun> runs = SplitByFont("Ana 🔥", regular, nullptr);
    ASSERT_EQ(runs.size(), 1u);
    // The replacement is drawn with the text font, so it joins the run before it instead of
    // starting a second one.
    EXPECT_EQ(runs[0].text, "Ana \uFFFD");
    EXPECT_TRUE(SplitByFont("", regular, emoji).empty());
}

TEST(Utf8Test, MalformedSequencesReadAsOneReplacementEach) {
    const struct {
        const char* what;
        std::string text;
        std::vector<char32_t> points;
    } cases[] = {
        {"ASCII and two-to-four byte forms",
         "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x94\xA5",
         {U'a', 0xE9, 0x20AC, 0x1F525}},
        {"a stray continuation", "\x80x", {0xFFFD, U'x'}},
        {"a cut sequence", "x\xE2\x82", {U'x', 0xFFFD, 0xFFFD}},
        {"an overlong form", "\xC0\xAF", {0xFFFD, 0xFFFD}},
        {"a surrogate", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"past the last code point", "\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
    };
    // Each byte of a bad sequence gives its own U+FFFD. ED A0 80 would decode to the surrogate
    // D800, so its three bytes read as three replacements.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CodePoints(c.text), c.points);
        std::string again;
        for (char32_t point : c.points) {
            // Built from the expected points, not the input: U+FFFD is itself a valid character,
            // so the rewritten text is well formed and must decode to the same list.
            AppendUtf8(again, point);
        }
        EXPECT_EQ(CodePoints(again), c.points) << "written back, it reads the same";
    }
}

}  // namespace
}  // namespace engine
