#include "engine/render/emoji_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "engine/paths.h"

namespace engine {
namespace {

std::filesystem::path WriteSheet(const std::string& name, const std::string& contents) {
    std::filesystem::path dir = std::filesystem::path(ELEMIX_TEST_TMP) / "emoji_sheet";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / name) << contents;
    return dir / name;
}

TEST(EmojiSheet, LoadsTheGameTableWithEveryPicture) {
    EmojiSheet sheet;
    ASSERT_TRUE(sheet.Load(Paths::AssetsDir() / "emoji" / "sheet.tsv"));
    EXPECT_EQ(sheet.Count(), 3655);
    EXPECT_EQ(sheet.Sequence(0), "\xF0\x9F\x98\x80");  // grinning face
    EXPECT_EQ(sheet.Name(0), "grinning face");
    // Keycap #: rebuilt from its code points even where the picture column is blank.
    EXPECT_EQ(sheet.Sequence(3300), "#\xEF\xB8\x8F\xE2\x83\xA3");
    for (int i = 0; i < sheet.Count(); ++i) {
        ASSERT_FALSE(sheet.Sequence(i).empty()) << i;
    }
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
    EXPECT_EQ(sheet.Count(), 3);
    EXPECT_EQ(sheet.Sequence(1), "");
    EXPECT_EQ(sheet.Sequence(2), "\xF0\x9F\x94\xA5");
    EXPECT_EQ(sheet.Name(2), "fire");
    EXPECT_NE(log.find("bad.tsv:3"), std::string::npos);
    EXPECT_NE(log.find("appears twice"), std::string::npos);
    EXPECT_NE(log.find("bad.tsv:6"), std::string::npos);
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
    EXPECT_EQ(CodepointsToUtf8("110000"), "");
    EXPECT_EQ(CodepointsToUtf8("D800"), "");
    EXPECT_EQ(CodepointsToUtf8("1F600x"), "");
}

}  // namespace
}  // namespace engine
