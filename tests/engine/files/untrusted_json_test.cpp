/*
 * Feeds the JSON parser text it must refuse and text it must accept, and looks only at whether a
 * value comes back. The limits are tested from both sides: nesting of 64 passes and 65 fails, and
 * a text of exactly the byte cap passes while one byte more fails.
 */
#include "engine/files/untrusted_json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::ParseUntrustedJson;

// Nested(2, '[', ']') gives "[[]]"; `inner` lands in the deepest pair.
std::string Nested(std::size_t depth, char open, char close, const std::string& inner = "") {
    return std::string(depth, open) + inner + std::string(depth, close);
}

// The innermost member needs a value to be valid JSON, hence the 1: a depth of 2 gives
// {"a":{"a":1}}.
std::string NestedObjects(std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) {
        text += "{\"a\":";
    }
    return text + "1" + std::string(depth, '}');
}

TEST(UntrustedJson, RejectsHostileTextCleanly) {
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"100,000 nested arrays", Nested(100000, '[', ']')},
        {"100,000 nested objects", NestedObjects(100000)},
        {"100,000 unclosed arrays", std::string(100000, '[')},
        {"nesting one past the cap", Nested(65, '[', ']')},
        {"float overflow", R"({"score":1e400})"},
        {"negative float overflow", R"([-1e400])"},
        {"2^64+1", R"({"score":18446744073709551617})"},
        {"below -2^63", R"([-9223372036854775809])"},
        {"invalid UTF-8", "[\"\xff\xfe\"]"},
        {"truncated", R"({"name":"An)"},
        {"trailing bytes", R"({} {})"},
        {"empty", ""},
        {"zero bytes", std::string(16, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ParseUntrustedJson(c.text).has_value());
    }
}

TEST(UntrustedJson, RejectsTextOverTheSizeCapWithoutParsingIt) {
    const std::string huge = "\"" + std::string(50 * 1024 * 1024, 'a') + "\"";
    EXPECT_FALSE(ParseUntrustedJson(huge).has_value());
    // The quotes count towards the cap: "abc" is 5 bytes and just fits, "abcd" is 6.
    EXPECT_TRUE(ParseUntrustedJson(R"("abc")", {.maxBytes = 5}).has_value());
    EXPECT_FALSE(ParseUntrustedJson(R"("abcd")", {.maxBytes = 5}).has_value());
}

TEST(UntrustedJson, ReadsOrdinaryJsonKeepingMemberOrder) {
    auto value = ParseUntrustedJson(
        R"({"z":1,"a":[true,null,-2,18446744073709551615,0.5,"\u00e9"],"m":{},"z":2})");
    ASSERT_TRUE(value.has_value());
    // A repeated key keeps its first position but takes its last value, so z stays in front and
    // reads 2.
    EXPECT_EQ(value->dump(), R"({"z":2,"a":[true,null,-2,18446744073709551615,0.5,"é"],"m":{}})");
    EXPECT_TRUE(ParseUntrustedJson(Nested(64, '[', ']')).has_value());
}

}  // namespace
