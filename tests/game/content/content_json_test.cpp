/*
 * Writes the content tables to JSON files, loads them back and checks what the loader does when a
 * file is missing, damaged, too large or wrong part way through. Each test has a directory of its
 * own, fills it from the content fixture with WriteContentTables and, in the failure cases, alters
 * files before LoadContentTables runs. A bad file has to make the load return false, log a line
 * with the file's name and leave its table empty. Log capture must start before the load and stop
 * before the text is searched.
 */
#include "game/content/content_json.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "content_fixture.h"
#include "engine/log.h"

namespace Varnel {
namespace {

class ContentJsonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the path, so tests run at the same time in separate processes
        // do not share files.
        dir = std::filesystem::path(ELEMIX_TEST_TMP) / "content_json" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an earlier run left. The directory itself goes too, so WriteContentTables
        // has to come before any direct write into it.
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(ContentJsonTest, TablesSurviveTheRoundTripInOrder) {
    const ContentBuild build = testing::ContentFixture().Build();
    ASSERT_TRUE(WriteContentTables(build.tables, dir));

    ContentTables loaded;
    ASSERT_TRUE(LoadContentTables(dir, loaded));
    const auto& elements = loaded.elementConfig.ElementData().elementDic;
    const auto& original = build.tables.elementConfig.ElementData().elementDic;
    // The sizes must match before std::equal runs, since it is given only the start of the second
    // range and would read past a shorter one.
    ASSERT_EQ(elements.size(), original.size());
    EXPECT_TRUE(std::equal(elements.begin(), elements.end(), original.begin()));
    EXPECT_EQ(loaded.elementConfig.ElementCount(), 8);
    EXPECT_EQ(loaded.elementConfig.TierGroupDict(), build.tables.elementConfig.TierGroupDict());
    EXPECT_EQ(loaded.recipeUsedInConfig.RecipeData().recipeDic,
              build.tables.recipeUsedInConfig.RecipeData().recipeDic);
    // The index is checked apart from the recipe strings, since a load could restore the strings
    // and leave the index empty.
    EXPECT_EQ(loaded.recipeUsedInConfig.PairIndex().IdCount(),
              build.tables.recipeUsedInConfig.PairIndex().IdCount());
    EXPECT_EQ(loaded.recipeCreatedConfig.RecipeCount(), 5);
    EXPECT_EQ(loaded.recipeCreatedConfig.RecipeData().recipeDic,
              build.tables.recipeCreatedConfig.RecipeData().recipeDic);

    const auto& level = loaded.minigameConfig.Datas().at(1);
    const auto& expectedLevel = build.tables.minigameConfig.Datas().at(1);
    EXPECT_EQ(level.HintStepList, expectedLevel.HintStepList);
    EXPECT_EQ(level.elementIdList, expectedLevel.elementIdList);
    EXPECT_EQ(level.HintElementListString, expectedLevel.HintElementListString);

    const auto& theme = loaded.hotModeLevelConfig.Datas().at(0);
    EXPECT_EQ(theme.RecipeUsedInData,
              build.tables.hotModeLevelConfig.Datas().at(0).RecipeUsedInData);
    EXPECT_EQ(theme.IngameElementList.size(), 4u);
    EXPECT_EQ(theme.ThemeSprite, 108);
    EXPECT_EQ(loaded.hotModeElementConfig.Datas().size(), 4u);
    EXPECT_EQ(loaded.hotModeElementConfig.ElementData().elementDic.at("HAE").name, "Pot");
}

TEST_F(ContentJsonTest, MissingOrBrokenFilesLeaveEmptyTables) {
    ASSERT_TRUE(WriteContentTables(testing::ContentFixture().Build().tables, dir));
    // Three kinds of damage: this file is absent, elements.json is cut off before its closing
    // brace, and hotcraft_levels.json is valid JSON with text as its Id. Each temporary stream
    // closes at the end of its statement, so the files are complete before the load.
    std::filesystem::remove(dir / ContentFiles::CHALLENGE_LEVELS);
    std::ofstream(dir / ContentFiles::ELEMENTS) << "{\"_elementCount\": \"many\"";
    std::ofstream(dir / ContentFiles::HOTCRAFT_LEVELS) << R"({"_datas": [{"Id": "one"}]})";

    ContentTables loaded;
    loaded.minigameConfig.OnSynced({MinigameConfigData{}});  // stale rows must go
    engine::Log::StartCapture();
    EXPECT_FALSE(LoadContentTables(dir, loaded));
    const std::string log = engine::Log::StopCapture();
    EXPECT_NE(log.find("challenge_levels.json is missing"), std::string::npos) << log;
    EXPECT_NE(log.find("elements.json is unreadable"), std::string::npos) << log;
    EXPECT_NE(log.find("hotcraft_levels.json is unreadable"), std::string::npos) << log;
    EXPECT_TRUE(loaded.elementConfig.ElementData().elementDic.empty());
    EXPECT_TRUE(loaded.minigameConfig.Datas().empty());
    EXPECT_TRUE(loaded.hotModeLevelConfig.Datas().empty());
    // One bad file must not stop the others: this table's file was left intact and still has to
    // load.
    EXPECT_FALSE(loaded.recipeUsedInConfig.RecipeData().recipeDic.empty());
}

}  // namespace
}  // namespace Varnel

namespace Varnel {
namespace {

using Json = nlohmann::ordered_json;

// Json keeps keys in file order, so an entry added to the result is dumped after the good ones. A
// parse failure throws and fails the test.
Json ReadJsonFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Json::parse(in);
}

// Each table's file with a good first part and a broken entry after it: the table is
// left empty, not holding the part read before the error, even when it held a good
// table before the load.
TEST_F(ContentJsonTest, ATableIsNeverLeftHalfFilledByAParseErrorPartWay) {
    const ContentTables good = testing::ContentFixture().Build().tables;
    const Json badElement = {{"symbolIndex", "not a number"}, {"name", "Z"}, {"tier", 1}};
    const struct {
        const char* file;
        std::function<void(Json&)> breakIt;
        std::function<bool(const ContentTables&)> isEmpty;
    } cases[] = {
        {ContentFiles::ELEMENTS,
         [&](Json& j) { j["_elementData"]["elementDic"]["ZZ"] = badElement; },
         [](const ContentTables& t) {
             // Empty covers the data kept beside the elements too: here the tier groups, in later
             // cases the pair index and the recipe count.
             return t.elementConfig.ElementData().elementDic.empty() &&
                    t.elementConfig.TierGroupDict().empty();
         }},
        {ContentFiles::RECIPES_USED_IN, [](Json& j) { j["_recipeData"]["recipeDic"]["ZZ"] = 7; },
         [](const ContentTables& t) {
             return t.recipeUsedInConfig.RecipeData().recipeDic.empty() &&
                    t.recipeUsedInConfig.PairIndex().IdCount() == 0;
         }},
        {ContentFiles::RECIPES_CREATED_BY,
         [](Json& j) { j["_recipeData"]["recipeDic"]["ZZ"] = Json::array(); },
         [](const ContentTables& t) {
             return t.recipeCreatedConfig.RecipeData().recipeDic.empty() &&
                    t.recipeCreatedConfig.RecipeCount() == 0;
         }},
        {ContentFiles::CHALLENGE_LEVELS,
         [](Json& j) {
             // The braces build the object {"level": "x"}, which lands after the two good levels.
             j["_datas"].push_back({{"level", "x"}});
         },
         [](const ContentTables& t) { return t.minigameConfig.Datas().empty(); }},
        {ContentFiles::HOTCRAFT_ELEMENTS,
         [&](Json& j) { j["_elementData"]["elementDic"]["ZZ"] = badElement; },
         [](const ContentTables& t) {
             return t.hotModeElementConfig.Datas().empty() &&
                    t.hotModeElementConfig.ElementData().elementDic.empty();
         }},
        {ContentFiles::HOTCRAFT_LEVELS,
         [](Json& j) {
             j["_datas"].push_back({{"Id", "x"}});
         },
         [](const ContentTables& t) { return t.hotModeLevelConfig.Datas().empty(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Starting over for each case makes the file broken in the previous one whole again, so
        // c.file is the only bad one.
        std::filesystem::remove_all(dir);
        ASSERT_TRUE(WriteContentTables(good, dir));
        Json json = ReadJsonFile(dir / c.file);
        c.breakIt(json);
        std::ofstream(dir / c.file, std::ios::trunc) << json.dump();

        ContentTables loaded = good;  // as after an earlier load
        // If this were already true, the last check would pass without the load having cleared
        // anything.
        ASSERT_FALSE(c.isEmpty(loaded)) << "the check must see a full table";
        engine::Log::StartCapture();
        EXPECT_FALSE(LoadContentTables(dir, loaded));
        const std::string log = engine::Log::StopCapture();
        EXPECT_NE(log.find(std::string(c.file) + " is unreadable"), std::string::npos) << log;
        EXPECT_TRUE(c.isEmpty(loaded));
    }
}

// What is not a content table is refused before a byte of it is parsed, and what the
// parser quotes of a broken file reaches the log as printable text.
TEST_F(ContentJsonTest, HugeFilesAreRefusedUnreadAndParseErrorsLogPrintableText) {
    ASSERT_TRUE(WriteContentTables(testing::ContentFixture().Build().tables, dir));
    // One byte over the limit. The added space is zeros after good JSON, so a loader that parsed
    // the file would call it unreadable instead of too large.
    std::filesystem::resize_file(dir / ContentFiles::RECIPES_USED_IN, kMaxContentFileBytes + 1);
    // The value is not JSON: 0xFF and 0xFE never occur in UTF-8, and a control byte and a
    // terminal's clear-screen sequence follow. Binary mode writes them unchanged.
    std::ofstream(dir / ContentFiles::ELEMENTS, std::ios::trunc | std::ios::binary)
        << std::string("{\"_elementCount\": \xff\xfe\x01\x1b[2J");

    ContentTables loaded;
    engine::Log::StartCapture();
    EXPECT_FALSE(LoadContentTables(dir, loaded));
    const std::string log = engine::Log::StopCapture();
    EXPECT_NE(log.find("recipes_used_in.json is too large"), std::string::npos) << log;
    EXPECT_TRUE(loaded.recipeUsedInConfig.RecipeData().recipeDic.empty());
    EXPECT_NE(log.find("elements.json is unreadable"), std::string::npos) << log;
    for (const char c : log) {
        // A plain char may be signed and turn 0xFF into -1; as unsigned it is 255, so the range
        // check and the printed number hold.
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(c == '\n' || (byte >= 0x20 && byte < 0x7F)) << "byte " << int(byte);
    }
    // Looks for a backslash, an x and two hex digits: the bad byte has to appear in escaped form,
    // not vanish.
    EXPECT_NE(log.find("\\xFF"), std::string::npos) << log;
}

}  // namespace
}  // namespace Varnel
