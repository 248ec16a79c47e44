#include "framework/save/record_json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Json = nlohmann::ordered_json;

// A record shaped like the game's: members missing from the text keep their values.
struct ProgressRecord {
    int level = 1;
    bool isUnlockMode = false;
    std::string playerName = "Player";
};

void from_json(const Json& json, ProgressRecord& record) {
    record.level = json.value("level", record.level);
    record.isUnlockMode = json.value("isUnlockMode", record.isUnlockMode);
    record.playerName = json.value("playerName", record.playerName);
}

TEST(RecordJson, MissingMembersKeepTheirFreshValues) {
    ProgressRecord record;
    ASSERT_TRUE(Korvane::ReadRecord(R"({"level":4})", record));
    EXPECT_EQ(record.level, 4);
    EXPECT_FALSE(record.isUnlockMode);
    EXPECT_EQ(record.playerName, "Player");
}

TEST(RecordJson, HostileTextIsRejectedAndTheRecordStaysAsItWas) {
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"100,000 nested arrays",
         R"({"level":)" + std::string(100000, '[') + std::string(100000, ']') + "}"},
        {"1e400", R"({"level":1e400})"},
        {"2^64+1", R"({"level":18446744073709551617})"},
        {"a 50 MB string", R"({"playerName":")" + std::string(50 * 1024 * 1024, 'a') + "\"}"},
        {"wrong type", R"({"level":"four"})"},
        {"not an object", R"([1])"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgressRecord record;
        record.level = 7;
        EXPECT_FALSE(Korvane::ReadRecord(c.text, record));
        EXPECT_EQ(record.level, 7);
        EXPECT_EQ(record.playerName, "Player");
    }
}

}  // namespace
