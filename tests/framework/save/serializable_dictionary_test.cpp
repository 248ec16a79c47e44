/*
 * Checks the text form of the serializable dictionary in both directions. A dictionary becomes an
 * object with parallel key and value arrays next to some fixed members, either through a JSON tree
 * or straight through the save writer, and both ways must give the same bytes. Reading pairs the
 * arrays by index, tolerates missing parts, and refuses values that the target type cannot hold
 * exactly. A small enum and record type show that keys and values of a caller's own types work as
 * well.
 */
#include "framework/save/serializable_dictionary.h"

#include <gtest/gtest.h>

#include "framework/save/record_json.h"

namespace {

using Json = nlohmann::ordered_json;
using Korvane::SerializableDictionary;

// The gap between 0 and 7 shows that the number of the enumerator is written, not its position or
// name: Gems comes out as 7.
enum class ECurrencyType { Money = 0, Gems = 7 };

struct ElementRecord {
    std::string name;
    std::string combinationRecipe;
};

// Must name the same members in the same order as WriteSaveText below, because the two outputs are
// compared byte for byte.
void to_json(Json& json, const ElementRecord& record) {
    json = Json{{"name", record.name}, {"combinationRecipe", record.combinationRecipe}};
}
void WriteSaveText(Korvane::SaveTextWriter& writer, const ElementRecord& record) {
    writer.BeginObject();
    Korvane::WriteSaveMember(writer, "name", record.name);
    Korvane::WriteSaveMember(writer, "combinationRecipe", record.combinationRecipe);
    writer.EndObject();
}
// A member missing from the JSON keeps the value the record already has, since that value is
// passed as the fallback.
void from_json(const Json& json, ElementRecord& record) {
    record.name = json.value("name", record.name);
    record.combinationRecipe = json.value("combinationRecipe", record.combinationRecipe);
}

constexpr const char* kFixedMembers =
    R"("reorderableList":{},"reqReferences":{"instanceID":0},"isExpanded":false)";

// Takes the keys once and places them twice, under _keyValues and _keys. Layout("[5,0]", "[0,-3]")
// therefore describes the entries 5 to 0 and 0 to -3.
std::string Layout(const std::string& keys, const std::string& values) {
    return std::string("{") + kFixedMembers + R"(,"_keyValues":)" + keys + R"(,"_keys":)" + keys +
           R"(,"_values":)" + values + "}";
}

TEST(SerializableDictionary, WritesTheSixMemberLayoutInInsertionOrderForEveryType) {
    SerializableDictionary<std::string, std::string> empty;
    // The key "b" comes before "a" on purpose: a container that sorted its keys would write them
    // the other way round and fail.
    SerializableDictionary<std::string, std::string> texts{{"b", "x"}, {"a", "y"}};
    SerializableDictionary<int, int> numbers{{5, 0}, {0, -3}};
    SerializableDictionary<ECurrencyType, float> currencies{{ECurrencyType::Gems, 0.5f}};
    SerializableDictionary<std::string, ElementRecord> records{{"F", {"Fire", "B,C,F"}}};

    EXPECT_EQ(Json(empty).dump(), Layout("[]", "[]"));
    EXPECT_EQ(Json(texts).dump(), Layout(R"(["b","a"])", R"(["x","y"])"));
    EXPECT_EQ(Json(numbers).dump(), Layout("[5,0]", "[0,-3]"));
    EXPECT_EQ(Json(currencies).dump(), Layout("[7]", "[0.5]"));
    EXPECT_EQ(Json(records).dump(),
              Layout(R"(["F"])", R"([{"name":"Fire","combinationRecipe":"B,C,F"}])"));

    // Reading back what was written must give an equal dictionary, enum key included.
    EXPECT_EQ(Json(currencies).get<decltype(currencies)>(), currencies);
    auto readRecords = Json(records).get<decltype(records)>();
    EXPECT_EQ(readRecords.at("F").combinationRecipe, "B,C,F");
}

// The unqualified WriteSaveText call is resolved through the namespace of the argument, so this
// helper needs no overload of its own for each dictionary type.
template <class Dictionary>
std::string WrittenStraight(const Dictionary& dictionary) {
    std::string text;
    Korvane::SaveTextWriter writer(text);
    WriteSaveText(writer, dictionary);
    return text;
}

TEST(SerializableDictionary, WritingStraightGivesTheBytesOfTheJsonTree) {
    SerializableDictionary<std::string, std::string> texts{{"b", "x\"\n"}, {"", "y"}};
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
    // negating that literal would give a wider type.
    SerializableDictionary<int, int> numbers{{5, 0}, {-2147483647 - 1, 2147483647}};
    SerializableDictionary<ECurrencyType, float> currencies{{ECurrencyType::Gems, 0.1f},
                                                            {ECurrencyType::Money, 1e30f}};
    SerializableDictionary<std::string, ElementRecord> records{{"F", {"Fire", "B,C,F"}},
                                                               {"W", {"W\xC3\xA4ter", ""}}};
    // A dictionary as the value of another one, once filled and once empty, so the writer has to
    // recurse and also handle an inner object without entries.
    SerializableDictionary<int, SerializableDictionary<std::string, int>> nested{{1, {{"a", 1}}},
                                                                                 {2, {}}};

    EXPECT_EQ(WrittenStraight(SerializableDictionary<std::string, std::string>{}),
              Korvane::ToSaveText(Json(SerializableDictionary<std::string, std::string>{})));
    EXPECT_EQ(WrittenStraight(texts), Korvane::ToSaveText(Json(texts)));
    EXPECT_EQ(WrittenStraight(numbers), Korvane::ToSaveText(Json(numbers)));
    EXPECT_EQ(WrittenStraight(currencies), Korvane::ToSaveText(Json(currencies)));
    EXPECT_EQ(WrittenStraight(records), Korvane::ToSaveText(Json(records)));
    EXPECT_EQ(WrittenStraight(nested), Korvane::ToSaveText(Json(nested)));
}

TEST(SerializableDictionary, ReadsKeysAndValuesByPosition) {
    struct Case {
        const char* what;
        const char* json;
        std::vector<std::pair<std::string, int>> entries;
    };
    // Missing values are filled in only if _values exists: with one value for three keys, b and c
    // get 0, but without _values the result is empty. A repeated key keeps its first position and
    // takes the later value, so a, b, a with 1, 2, 3 gives a=3 and then b=2.
    const Case cases[] = {
        {"values shorter than keys",
         R"({"_keys":["a","b","c"],"_values":[1]})",
         {{"a", 1}, {"b", 0}, {"c", 0}}},
        {"a repeated key keeps the later value",
         R"({"_keys":["a","b","a"],"_values":[1,2,3]})",
         {{"a", 3}, {"b", 2}}},
        {"no _values", R"({"_keys":["a"]})", {}},
        {"no _keys", R"({"_keyValues":["a"],"_values":[1]})", {}},
        {"_keyValues is ignored",
         R"({"_keyValues":["z"],"_keys":["a"],"_values":[1]})",
         {{"a", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto map = Json::parse(c.json).get<SerializableDictionary<std::string, int>>();
        EXPECT_EQ((std::vector<std::pair<std::string, int>>(map.begin(), map.end())), c.entries);
    }
}

// A record with such a map must fail to read rather than hold a wrapped or undefined value.
TEST(SerializableDictionary, RefusesNumbersThatDoNotFitTheTypeExactly) {
    // A plain conversion to a 32-bit int would turn 4294967296 into 0 and 18446744073709551615
    // into -1 without notice, and 2.5 into 2. The remaining cases have the wrong JSON type for a
    // value, a key, the key array or the whole record.
    const char* cases[] = {
        R"({"_keys":["a"],"_values":[1e300]})",
        R"({"_keys":["a"],"_values":[2.5]})",
        R"({"_keys":["a"],"_values":[4294967296]})",
        R"({"_keys":["a"],"_values":[18446744073709551615]})",
        R"({"_keys":["a"],"_values":[true]})",
        R"({"_keys":["a"],"_values":["1"]})",
        R"({"_keys":[1],"_values":[1]})",
        R"({"_keys":"a","_values":[1]})",
        R"([1])",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // The map starts with an entry so the test can see that a failed read leaves the target as
        // it was, neither cleared nor half filled.
        SerializableDictionary<std::string, int> map{{"kept", 1}};
        EXPECT_FALSE(Korvane::ReadRecord(text, map));
        EXPECT_EQ(map.at("kept"), 1);
    }
}

}  // namespace
