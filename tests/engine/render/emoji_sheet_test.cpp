/*
 * Loads emoji tables, the game's own and small ones written on the spot, and checks what each row
 * turns into. Plain rows carry just a sequence and a name; composed rows add a badge, a tint or a
 * badge size, and all of these go into the row's key. A row that can't be read is logged with its
 * file and line and leaves its index empty, so the rows after it keep their numbers.
 */
#include "engine/render/emoji_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "engine/paths.h"

namespace engine {
namespace {

// All tests here share one folder, so each needs a file name of its own. The unnamed stream closes
// at the end of its statement, so the contents are on disk before the path is returned.
std::filesystem::path WriteSheet(const std::string& name, const std::string& contents) {
    std::filesystem::path dir = std::filesystem::path(ELEMIX_TEST_TMP) / "emoji_sheet";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / name) << contents;
    return dir / name;
}

// Unicode's fully-qualified emoji; composed pictures follow them.
constexpr int UNICODE_EMOJI = 3655;

TEST(EmojiSheet, LoadsTheGameTableWithEveryPicture) {
    EmojiSheet sheet;
    ASSERT_TRUE(sheet.Load(Paths::AssetsDir() / "emoji" / "sheet.tsv"));
    EXPECT_GT(sheet.Count(), UNICODE_EMOJI);
    EXPECT_EQ(sheet.Sequence(0), "\xF0\x9F\x98\x80");  // grinning face
    EXPECT_EQ(sheet.Name(0), "grinning face");
    // Keycap #: rebuilt from its code points even where the picture column is blank.
    EXPECT_EQ(sheet.Sequence(3300), "#\xEF\xB8\x8F\xE2\x83\xA3");
    // The table may have no gaps, and plain emoji must come before all composed ones: index 3654
    // is the last plain row, 3655 the first composed one.
    for (int i = 0; i < sheet.Count(); ++i) {
        ASSERT_FALSE(sheet.Sequence(i).empty()) << i;
        EXPECT_EQ(sheet.IsComposed(i), i >= UNICODE_EMOJI) << i;
    }
}

TEST(EmojiSheet, ComposedRowsKeepTheirBaseBadgeAndTint) {
    auto path = WriteSheet("composed.tsv",
                           "Index\tCodepoints\tEmoji\tName\tBadge\tTint\n"
                           "0\t1F525\t\xF0\x9F\x94\xA5\tfire\n"
                           "1\t1F332\t\tevergreen tree with fire\t1F525\t\n"
                           "2\t1FAA8\t\trock tinted\t\t#ff5a1f\n"
                           "3\t1F4A7\t\tdroplet with leaves\t1F343\t#8B5A2B\n"
                           "4\t1F4A7\t\tbad badge\tZZ\t\n"
                           "5\t1F4A7\t\tbad tint\t\tbrown\n"
                           "6\t1F332\t\ttree with a large fire\t1F525\t\tlarge\n"
                           "7\t1F332\t\tunknown badge size\t1F525\t\thuge\n"
                           "8\t1F332\t\ta large badge of nothing\t\t\tlarge\n");
    EmojiSheet sheet;
    Log::StartCapture();
    ASSERT_TRUE(sheet.Load(path));
    const std::string log = Log::StopCapture();
    EXPECT_FALSE(sheet.IsComposed(0));
    EXPECT_EQ(sheet.Key(0), "\xF0\x9F\x94\xA5");
    EXPECT_EQ(sheet.Sequence(1), "\xF0\x9F\x8C\xB2");
    EXPECT_EQ(sheet.Badge(1), "\xF0\x9F\x94\xA5");
    // The key is the base, then "+" and the badge, then "#" and the tint, with absent parts left
    // out.
    EXPECT_EQ(sheet.Key(1), "\xF0\x9F\x8C\xB2+\xF0\x9F\x94\xA5");
    EXPECT_EQ(sheet.Tint(2), (Color{0xFF, 0x5A, 0x1F, 0xFF}));
    // The table has the tint in lower case; the key writes it in upper case, so both spellings
    // give one key.
    EXPECT_EQ(sheet.Key(2), "\xF0\x9F\xAA\xA8#FF5A1F");
    EXPECT_EQ(sheet.Key(3), "\xF0\x9F\x92\xA7+\xF0\x9F\x8D\x83#8B5A2B");
    EXPECT_TRUE(sheet.IsComposed(3));
    // An unreadable badge or tint skips the row instead of drawing a different picture.
    EXPECT_EQ(sheet.Sequence(4), "");
    EXPECT_EQ(sheet.Sequence(5), "");
    EXPECT_NE(log.find("composed.tsv:6"), std::string::npos);
    EXPECT_NE(log.find("composed.tsv:7"), std::string::npos);
    // A large badge is its own picture, keyed "base++badge".
    EXPECT_TRUE(sheet.LargeBadge(6));
    EXPECT_FALSE(sheet.LargeBadge(1));
    EXPECT_EQ(sheet.Key(6), "\xF0\x9F\x8C\xB2++\xF0\x9F\x94\xA5");
    // An unknown badge size, or a size without a badge, drops the row as well.
    EXPECT_EQ(sheet.Sequence(7), "");
    EXPECT_EQ(sheet.Sequence(8), "");
    EXPECT_NE(log.find("composed.tsv:9"), std::string::npos);
    EXPECT_NE(log.find("composed.tsv:10"), std::string::npos);
}

TEST(EmojiSheet, BadRowsAreSkippedWithoutShiftingTheRest) {
    auto path = WriteSheet("bad.tsv",
                           "Index\tCodepoints\tEmoji\tName\n"
                           "0\t1F600\t\xF0\x9F\x98\x80\tgrinning face\n"
                           "1\tZZZZ\t\tbroken\n"
                           "2\t1F525\t\tfire\r\n"
                           "2\t1F4A7\t\tdroplet\n"
                           "oops\n");
    EmojiSheet sheet;
    Log::StartCapture();
    ASSERT_TRUE(sheet.Load(path));
    std::string log = Log::StopCapture();
    // The broken row still counts: index 2 is the highest, so there are three slots and slot 1 is
    // empty.
    EXPECT_EQ(sheet.Count(), 3);
    EXPECT_EQ(sheet.Sequence(1), "");
    // Of two rows with index 2 the first wins. Its picture column is blank, so the sequence comes
    // from the code points.
    EXPECT_EQ(sheet.Sequence(2), "\xF0\x9F\x94\xA5");
    // That row ends in \r\n; the carriage return must not become part of the name.
    EXPECT_EQ(sheet.Name(2), "fire");
    EXPECT_NE(log.find("bad.tsv:3"), std::string::npos);
    EXPECT_NE(log.find("appears twice"), std::string::npos);
    EXPECT_NE(log.find("bad.tsv:6"), std::string::npos);
    // An index past the end or below zero gives an empty string, so callers need no range check of
    // their own.
    EXPECT_EQ(sheet.Sequence(3), "");
    EXPECT_EQ(sheet.Sequence(-4), "");
}

TEST(EmojiSheet, AMissingFileLeavesAnEmptySheet) {
    EmojiSheet sheet;
    Log::StartCapture();
    EXPECT_FALSE(sheet.Load("/nonexistent/sheet.tsv"));
    EXPECT_NE(Log::StopCapture().find("cannot read"), std::string::npos);
    EXPECT_EQ(sheet.Count(), 0);
}

TEST(CodepointsToUtf8, EncodesSequencesAndRejectsJunk) {
    EXPECT_EQ(CodepointsToUtf8("0023 FE0F 20E3"), "#\xEF\xB8\x8F\xE2\x83\xA3");
    EXPECT_EQ(CodepointsToUtf8("1F44D 1F3FD"), "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
    EXPECT_EQ(CodepointsToUtf8("00E9"), "\xC3\xA9");
    // One past the last code point, 10FFFF. D800 below is a surrogate, which UTF-8 may not encode,
    // and the trailing x shows that a token must be hex to its end.
    EXPECT_EQ(CodepointsToUtf8("110000"), "");
    EXPECT_EQ(CodepointsToUtf8("D800"), "");
    EXPECT_EQ(CodepointsToUtf8("1F600x"), "");
}

}  // namespace
}  // namespace engine
