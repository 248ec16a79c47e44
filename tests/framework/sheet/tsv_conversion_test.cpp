/*
 * Pins down how TSV text becomes a JSON array of rows keyed by the header line. A table of small
 * inputs covers line breaks, empty cells, short and long lines and repeated headers. Separate
 * tests cover the two kinds of bad input: a conflict between columns is reported in the result and
 * the log, while broken UTF-8 is replaced and still converts.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "framework/sheet/google_sheet_helper.h"
#include "sheet_test_files.h"

namespace {

using Korvane::GoogleSheetHelper;
using ordered = nlohmann::ordered_json;

struct ConversionCase {
    const char* name;
    std::string tsv;
    const char* expectedJson;  // compared with member order
};

void PrintTo(const ConversionCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class TsvConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(TsvConversion, GivesRowsKeyedByHeaderInHeaderOrder) {
    const auto converted = GoogleSheetHelper::ConvertTSVTextToJsonListObject(GetParam().tsv);
    ASSERT_TRUE(converted.Ok()) << converted.error;
    // Both sides are parsed, so spacing and escapes do not matter. ordered_json keeps members as
    // written; plain json would sort them and hide a wrong order in HeaderOrderNotSorted.
    EXPECT_EQ(ordered::parse(converted.json), ordered::parse(GetParam().expectedJson));
}

// CRLF, LF and CR each end a line, and CRLF counts once: "a\r\n\n1" has two breaks, so an empty
// row comes before the 1. Each line after the header gives a row, even an empty one. Empty cells
// give no member, but a cell of blanks keeps them. A repeated header is fine while only one of its
// cells is filled on a line.
INSTANTIATE_TEST_SUITE_P(
    Rules, TsvConversion,
    ::testing::Values(
        ConversionCase{"LevelRow", "level\ttargetElementId\n1\tF",
                       R"([{"level":"1","targetElementId":"F"}])"},
        ConversionCase{"EmptyText", "", "[]"}, ConversionCase{"HeaderOnly", "a\tb", "[]"},
        ConversionCase{"AllEmptyDataLine", "a\tb\n\t", "[{}]"},
        ConversionCase{"TrailingEmptyLineOneColumn", "a\nx\n", R"([{"a":"x"},{}])"},
        ConversionCase{"EmptyLineInMiddleKept", "a\n1\n\n2", R"([{"a":"1"},{},{"a":"2"}])"},
        ConversionCase{"CrLf", "a\tb\r\n1\t2\r\n3\t4", R"([{"a":"1","b":"2"},{"a":"3","b":"4"}])"},
        ConversionCase{"CrOnly", "a\tb\r1\t2\r3\t4", R"([{"a":"1","b":"2"},{"a":"3","b":"4"}])"},
        ConversionCase{"MixedBreaks", "a\n1\r\n2\r3", R"([{"a":"1"},{"a":"2"},{"a":"3"}])"},
        ConversionCase{"CrLfThenLfIsTwoBreaks", "a\r\n\n1", R"([{},{"a":"1"}])"},
        ConversionCase{"LfThenCrIsTwoBreaks", "a\n\r1", R"([{},{"a":"1"}])"},
        ConversionCase{"EmptyCellsGiveNoMember", "a\tb\tc\n1\t\t3", R"([{"a":"1","c":"3"}])"},
        ConversionCase{"ShortLineMissingCellsEmpty", "a\tb\tc\n1", R"([{"a":"1"}])"},
        ConversionCase{"ShortLineKeepsColumns", "a\tb\tc\n\t2", R"([{"b":"2"}])"},
        ConversionCase{"TrailingEmptyLineManyColumns", "a\tb\n1\t2\n", R"([{"a":"1","b":"2"},{}])"},
        ConversionCase{"CellsPastHeaderIgnored", "a\n1\t2", R"([{"a":"1"}])"},
        ConversionCase{"HeaderOrderNotSorted", "z\ta\n1\t2", R"([{"z":"1","a":"2"}])"},
        ConversionCase{"ValuesStayStringsAsWritten", "n\tm\n 12 \t0.50",
                       R"([{"n":" 12 ","m":"0.50"}])"},
        ConversionCase{"JsonSpecialCharacters", "a\n\"q\"\\", R"([{"a":"\"q\"\\"}])"},
        ConversionCase{"Utf8Emoji", "name\n\xF0\x9F\x92\xA7 Water", R"([{"name":"💧 Water"}])"},
        ConversionCase{"DuplicateHeaderFirstFilled", "a\ta\n1\t", R"([{"a":"1"}])"},
        ConversionCase{"DuplicateHeaderSecondFilled", "a\ta\n\t2", R"([{"a":"2"}])"}),
    CaseName());

TEST(TsvConversionFailure, DuplicateHeaderBothFilledIsReportedNotThrown) {
    engine::Log::StartCapture();
    const auto converted =
        GoogleSheetHelper::ConvertTSVTextToJsonListObject("id\tname\tid\nB\tWater\t\nC\tFire\tD");
    const std::string log = engine::Log::StopCapture();

    EXPECT_FALSE(converted.Ok());
    EXPECT_EQ(converted.json, "[]");
    EXPECT_NE(converted.error.find("line 3"), std::string::npos) << converted.error;
    EXPECT_NE(converted.error.find("\"id\""), std::string::npos) << converted.error;
    EXPECT_NE(log.find("error: "), std::string::npos);
}

// The byte FF never occurs in valid UTF-8. It becomes U+FFFD, which is EF BF BD in UTF-8, and its
// neighbours stay.
TEST(TsvConversionFailure, InvalidUtf8BecomesReplacementCharacter) {
    const auto converted = GoogleSheetHelper::ConvertTSVTextToJsonListObject("a\nx\xFFy");
    ASSERT_TRUE(converted.Ok());
    EXPECT_EQ(ordered::parse(converted.json)[0]["a"], "x\xEF\xBF\xBDy");
}

}  // namespace
