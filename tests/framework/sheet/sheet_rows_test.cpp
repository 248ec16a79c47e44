/*
 * Checks how a JSON array of sheet rows is turned into typed structs. A row type lists its columns
 * through SheetFields, and ReadSheetRows fills each member from the cell of that name, converting
 * text cells to the member's type. A missing cell keeps the default, while a cell that does not
 * convert fails the whole read with an error that names the row and the column.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/sheet/sheet_row.h"
#include "sheet_test_files.h"

namespace {

// The defaults -1 and "unset" do not occur in the test data, so a member that was never filled can
// be told from one that was read.
struct TuningRow {
    int level = -1;
    std::string name = "unset";
    bool locked = false;
    double weight = 0.0;
    static auto SheetFields() {
        return std::make_tuple(Korvane::SheetField{"level", &TuningRow::level},
                               Korvane::SheetField{"name", &TuningRow::name},
                               Korvane::SheetField{"locked", &TuningRow::locked},
                               Korvane::SheetField{"weight", &TuningRow::weight});
    }
};

// Malformed JSON throws from parse and never reaches the reader, so an empty result here means
// that the rows themselves were refused.
std::optional<std::vector<TuningRow>> Read(const char* json, std::string& error) {
    return Korvane::ReadSheetRows<TuningRow>(nlohmann::json::parse(json), error);
}

TEST(SheetRows, StringCellsBecomeMemberTypes) {
    std::string error;
    // Covers both cell forms, text and native JSON values. Blanks around a number are ignored, so
    // " -3 " gives -3, a leading plus is accepted, and a column the struct does not list is
    // skipped.
    const auto rows = Read(R"([{"level":"12","name":"Steam","locked":"TRUE","weight":"0.5"},
                                {"level":" -3 ","locked":"0","weight":"+2"},
                                {"level":7,"locked":true,"weight":1.25,"extra":"ignored"},
                                {}])",
                           error);
    ASSERT_TRUE(rows) << error;
    ASSERT_EQ(rows->size(), 4u);
    EXPECT_EQ((*rows)[0].level, 12);
    EXPECT_EQ((*rows)[0].name, "Steam");
    EXPECT_TRUE((*rows)[0].locked);
    EXPECT_DOUBLE_EQ((*rows)[0].weight, 0.5);
    EXPECT_EQ((*rows)[1].level, -3);
    EXPECT_EQ((*rows)[1].name, "unset") << "a missing cell keeps the default";
    EXPECT_FALSE((*rows)[1].locked);
    EXPECT_DOUBLE_EQ((*rows)[1].weight, 2.0);
    EXPECT_EQ((*rows)[2].level, 7);
    EXPECT_TRUE((*rows)[2].locked);
    EXPECT_DOUBLE_EQ((*rows)[2].weight, 1.25);
    // The last row is an empty object: it still counts as a row and consists of defaults.
    EXPECT_EQ((*rows)[3].level, -1);
}

struct BadCell {
    const char* name;
    const char* json;
    const char* column;
};

// GoogleTest finds this by argument type and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const BadCell& testCase, std::ostream* out) {
    *out << testCase.name;
}

class SheetRowsBadCell : public ::testing::TestWithParam<BadCell> {};

TEST_P(SheetRowsBadCell, FailsTheWholeReadNamingRowAndColumn) {
    std::string error;
    const auto rows = Read(GetParam().json, error);
    EXPECT_FALSE(rows);
    // The bad cell sits at index 1 in each case, so "row 2" also pins that rows are counted from 1
    // in messages.
    EXPECT_NE(error.find("row 2"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().column), std::string::npos) << error;
}

// Conversion must use up the whole cell: "12a" may not become 12, nor "1.5" become 1. 99999999999
// is above the largest 32-bit int, 2147483647, and is refused as text and as a number. The last
// case shows that a number is not turned into text for a string member.
INSTANTIATE_TEST_SUITE_P(
    Cells, SheetRowsBadCell,
    ::testing::Values(BadCell{"IntWithLetters", R"([{"level":"1"},{"level":"12a"}])", "level"},
                      BadCell{"IntFraction", R"([{},{"level":"1.5"}])", "level"},
                      BadCell{"IntOverflow", R"([{},{"level":"99999999999"}])", "level"},
                      BadCell{"IntBlank", R"([{},{"level":"  "}])", "level"},
                      BadCell{"IntFromFloatNumber", R"([{},{"level":2.5}])", "level"},
                      BadCell{"IntNumberOverflow", R"([{},{"level":99999999999}])", "level"},
                      BadCell{"BoolWord", R"([{},{"locked":"yes"}])", "locked"},
                      BadCell{"FloatWord", R"([{},{"weight":"heavy"}])", "weight"},
                      BadCell{"StringFromNumber", R"([{},{"name":5}])", "name"}),
    CaseName());

TEST(SheetRows, RejectsWhatIsNotAnArrayOfObjects) {
    std::string error;
    EXPECT_FALSE(Read(R"({"level":"1"})", error));
    EXPECT_FALSE(error.empty());
    // Cleared so that the next check cannot pass on the message left by the first read.
    error.clear();
    // The first row is fine, so the failure has to come from the plain string in the second one.
    EXPECT_FALSE(Read(R"([{"level":"1"},"oops"])", error));
    EXPECT_NE(error.find("row 2"), std::string::npos) << error;
}

}  // namespace
