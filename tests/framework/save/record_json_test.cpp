/*
 * Checks how ReadRecord fills a plain struct from JSON text: members present are read, absent ones
 * keep their defaults, and bad text gives false with the checked members unchanged. ReadRecord
 * gets the text, and from_json names the members through ReadSaveMember.
 */
#include "framework/save/record_json.h"
#include "framework/save/save_value.h"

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

// The JSON library finds this by argument-dependent lookup, so it must stay in the namespace of
// ProgressRecord.
void from_json(const Json& json, ProgressRecord& record) {
    Korvane::ReadSaveMember(json, "level", record.level);
    Korvane::ReadSaveMember(json, "isUnlockMode", record.isUnlockMode);
    Korvane::ReadSaveMember(json, "playerName", record.playerName);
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
    // The numbers fail at different limits: 1e400 exceeds a double, 1e300 fits a double but no
    // int, and 4294967296 is 2^32, one past the largest unsigned 32-bit value.
    const Case cases[] = {
        {"100,000 nested arrays",
         R"({"level":)" + std::string(100000, '[') + std::string(100000, ']') + "}"},
        {"1e400", R"({"level":1e400})"},
        {"2^64+1", R"({"level":18446744073709551617})"},
        {"a float too large for the whole number", R"({"level":1e300})"},
        {"a whole number too large for 32 bits", R"({"level":4294967296})"},
        {"a number for a flag", R"({"isUnlockMode":1})"},
        {"a 50 MB string", R"({"playerName":")" + std::string(50 * 1024 * 1024, 'a') + "\"}"},
        {"wrong type", R"({"level":"four"})"},
        {"not an object", R"([1])"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgressRecord record;
        // Differs from the default 1, so a record reset to fresh values would fail too, not just
        // one partly read.
        record.level = 7;
        EXPECT_FALSE(Korvane::ReadRecord(c.text, record));
        EXPECT_EQ(record.level, 7);
        EXPECT_EQ(record.playerName, "Player");
    }
}

}  // namespace
