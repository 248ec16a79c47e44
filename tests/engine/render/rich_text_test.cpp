/*
 * Feeds markup strings to the parser and compares the runs that come back with hand-built ones. A
 * table drives one parameterised test, and small helpers build the expected text, sprite and line
 * break runs. Markup the parser does not accept is expected back as plain text. A last test parses
 * a long mixed string and checks the amount of text returned, not its content.
 */
#include "engine/render/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Kind = RichRun::Kind;

constexpr Color PURE_RED{0xFF, 0x00, 0x00, 0xFF};
constexpr Color GREEN_HALF{0x00, 0xFF, 0x00, 0x80};

// The defaults describe unstyled text; no colour is a value of its own, distinct from any explicit
// colour.
RichRun Text(std::string text, std::optional<Color> color = std::nullopt, bool bold = false) {
    return {.kind = Kind::Text, .text = std::move(text), .color = color, .bold = bold};
}
RichRun Sprite(int index) {
    return {.kind = Kind::Sprite, .spriteIndex = index};
}
RichRun Break() {
    return {.kind = Kind::LineBreak};
}

struct ParseCase {
    // Becomes part of the test's name, so gtest needs it unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    std::string markup;
    std::vector<RichRun> expected;
};

class RichTextParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParsing, GivesTheExpectedRuns) {
    EXPECT_EQ(ParseRichText(GetParam().markup), GetParam().expected);
}

// Styles nest: closing the inner colour in Nested brings back the red around it. A rejected tag
// stays in the text around it, so "1 < 2" is one run, and in BadColour the closing tag finds
// nothing open and stays text too. "\r\n" is one break while "\n\r" is two, as the pair counts
// only in that order.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextParsing,
    ::testing::Values(
        ParseCase{"Empty", "", {}}, ParseCase{"Plain", "Water", {Text("Water")}},
        ParseCase{"ElementLabel", "<sprite index=12> Fire", {Sprite(12), Text(" Fire")}},
        ParseCase{"SpriteShortForm", "<sprite=3>", {Sprite(3)}},
        ParseCase{"SpriteQuoted", "<sprite index=\"7\">", {Sprite(7)}},
        ParseCase{"SpriteOutOfRangeStillParses", "<sprite index=99999>", {Sprite(99999)}},
        ParseCase{
            "Colour", "a<color=#FF0000>b</color>c", {Text("a"), Text("b", PURE_RED), Text("c")}},
        ParseCase{"ColourWithAlpha", "<color=#00ff0080>g</color>", {Text("g", GREEN_HALF)}},
        ParseCase{"Nested",
                  "<color=#FF0000>r<color=#00FF0080>g</color>r</color>",
                  {Text("r", PURE_RED), Text("g", GREEN_HALF), Text("r", PURE_RED)}},
        ParseCase{"Bold", "<b>Big</b> bang", {Text("Big", std::nullopt, true), Text(" bang")}},
        ParseCase{"Newline", "one\ntwo", {Text("one"), Break(), Text("two")}},
        ParseCase{"CarriageReturnNewline", "one\r\ntwo", {Text("one"), Break(), Text("two")}},
        ParseCase{"CarriageReturn", "one\rtwo", {Text("one"), Break(), Text("two")}},
        ParseCase{"NewlineThenCarriageReturn", "a\n\rb", {Text("a"), Break(), Break(), Text("b")}},
        ParseCase{"CarriageReturnNewlinesInARow", "\r\n\r\n", {Break(), Break()}},
        ParseCase{"CarriageReturnNewlineInBold",
                  "<b>a\r\nb</b>",
                  {Text("a", std::nullopt, true), Break(), Text("b", std::nullopt, true)}},
        ParseCase{"EmptySpriteIndex", "<sprite index=>x", {Text("<sprite index=>x")}},
        ParseCase{"SpriteIndexNotANumber", "<sprite index=1a>", {Text("<sprite index=1a>")}},
        ParseCase{"BadColour", "<color=#zzz>hi</color>", {Text("<color=#zzz>hi</color>")}},
        ParseCase{"UnclosedColourRunsToTheEnd", "<color=#FF0000>open", {Text("open", PURE_RED)}},
        ParseCase{"UnclosedTag", "a <color=#FF0000", {Text("a <color=#FF0000")}},
        ParseCase{"StrayLessThan", "1 < 2", {Text("1 < 2")}},
        ParseCase{
            "StrayLessThanBeforeATag", "<<b>x</b>", {Text("<"), Text("x", std::nullopt, true)}},
        ParseCase{"UnknownTag", "<i>x</i>", {Text("<i>x</i>")}},
        ParseCase{"CloseWithoutOpen", "</color></b>", {Text("</color></b>")}},
        ParseCase{"EmptyTag", "<>", {Text("<>")}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(RichTextParsing, SurvivesArbitraryBytes) {
    std::string junk;
    for (int i = 0; i < 2000; ++i) {
        // Repeatable rather than random: the literal has 41 characters, and 7919 leaves 6 when
        // divided by 41, so the index runs 0, 6, 12 and so on through all 41 before it repeats.
        // The modulo also keeps it off the closing null.
        junk += static_cast<char>("<>=/#\"' \nspritecolorindex0123456789abcdef"[(i * 7919) % 41]);
    }
    std::size_t characters = 0;
    for (const RichRun& run : ParseRichText(junk)) {
        characters += run.text.size();
    }
    // Tags and breaks take characters away and nothing may be added, so the input length is the
    // upper bound.
    EXPECT_LE(characters, junk.size());
}

}  // namespace
}  // namespace engine
