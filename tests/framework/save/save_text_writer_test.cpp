/*
 * Compares the streaming save writer with the JSON library, byte for byte. The same value goes
 * down two paths, once straight through the writer and once as a JSON tree through ToSaveText, and
 * the two results must be equal. Texts are tried as hand-picked cases, as each single byte value
 * and as random mixes; numbers, flags, nulls and nesting are checked in one larger object.
 */
#include "framework/save/save_text_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "framework/save/record_json.h"

namespace {

using Json = nlohmann::ordered_json;
using Korvane::SaveTextWriter;
using Korvane::ToSaveText;

// The writer appends to the string it was given, so out starts empty and ends up holding one
// quoted JSON string.
std::string Written(const std::string& text) {
    std::string out;
    SaveTextWriter(out).String(text);
    return out;
}

// The writer stands in for the JSON library in every save: any text must come out as
// the library writes it, invalid UTF-8 included.
TEST(SaveTextWriter, TextsComeOutAsTheJsonLibraryWritesThem) {
    // The text with a nul passes its length of 12, because the constructor would otherwise stop at
    // the nul. In the last case a quote follows a cut sequence: the quote must still be escaped
    // and not be swallowed as part of the damaged character.
    const std::string cases[] = {
        "",
        "plain",
        "quote \" backslash \\ slash /",
        "\b\f\n\r\t \x01\x1f\x7f",
        std::string("nul \0 inside", 12),
        "emoji \xF0\x9F\x94\xA5 umlaut \xC3\xA4 bidi \xE2\x80\xAE",
        "lone continuation \x80",
        "truncated \xE2\x82",
        "overlong \xC0\xAF and \xE0\x80\xAF",
        "surrogate \xED\xA0\x80",
        "past the last code point \xF4\x90\x80\x80",
        "\xFF\xFE",
        "\xE2\x82\"after a cut sequence",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Written(text), ToSaveText(Json(text)));
    }
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // never end.
    for (int byte = 0; byte < 256; ++byte) {
        const std::string text = "a" + std::string(1, static_cast<char>(byte)) + "z";
        EXPECT_EQ(Written(text), ToSaveText(Json(text))) << "byte " << byte;
    }
}

TEST(SaveTextWriter, RandomBytesComeOutAsTheJsonLibraryWritesThem) {
    // The fixed seed repeats the same rounds on each run with a given standard library, so a
    // reported round number can be reproduced.
    std::mt19937 random(7);
    // Mostly bytes that matter: controls, quotes, and the lead and continuation ranges.
    const std::vector<unsigned char> alphabet = {'a',  '"',  '\\', '\n', 0x01, 0x7F, 0x80,
                                                 0xBF, 0xC2, 0xDF, 0xE0, 0xED, 0xEF, 0xF0,
                                                 0xF4, 0xF5, 0xA0, 0x90, 0x8F, 0xFF};
    // Both ends of the range are included, hence the size minus one. The length may be 0, so empty
    // texts occur too.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 12);
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        for (int i = length(random); i > 0; --i) {
            text.push_back(static_cast<char>(alphabet[pick(random)]));
        }
        ASSERT_EQ(Written(text), ToSaveText(Json(text))) << "round " << round;
    }
}

TEST(SaveTextWriter, NumbersFlagsNullsAndNestingComeOutAsTheJsonTree) {
    std::string out;
    SaveTextWriter writer(out);
    writer.BeginObject();
    // The smallest signed and the largest unsigned 64-bit number share no integer type, so the
    // writer has to keep signed and unsigned apart.
    Korvane::WriteSaveMember(writer, "min", std::numeric_limits<std::int64_t>::min());
    Korvane::WriteSaveMember(writer, "max", std::numeric_limits<std::uint64_t>::max());
    Korvane::WriteSaveMember(writer, "floats", std::vector<double>{0.1, 1.0, -0.0, 1e300, 5e-324});
    // The JSON tree stores a float as a double, so 0.1f comes out as 0.10000000149011612 and the
    // writer must widen it in the same way.
    Korvane::WriteSaveMember(writer, "single", 0.1f);
    // JSON has no infinity; the library writes null for it, and so must the writer.
    Korvane::WriteSaveMember(writer, "not finite", std::numeric_limits<double>::infinity());
    Korvane::WriteSaveMember(writer, "flags", std::vector<bool>{true, false});
    Korvane::WriteSaveMember(writer, "none", std::optional<std::string>());
    Korvane::WriteSaveMember(writer, "some", std::optional<std::string>("x"));
    Korvane::WriteSaveMember(writer, "empty", std::vector<int>{});
    writer.Key("nested");
    writer.BeginArray();
    writer.BeginObject();
    writer.EndObject();
    writer.BeginArray();
    writer.Int(1);
    writer.EndArray();
    writer.Null();
    writer.EndArray();
    writer.EndObject();

    // The ordered JSON type keeps members in the order given, so this list must follow the order
    // of the writer calls above. Json::array() is spelled out because empty braces would give
    // null.
    const Json tree = {
        {"min", std::numeric_limits<std::int64_t>::min()},
        {"max", std::numeric_limits<std::uint64_t>::max()},
        {"floats", {0.1, 1.0, -0.0, 1e300, 5e-324}},
        {"single", 0.1f},
        {"not finite", std::numeric_limits<double>::infinity()},
        {"flags", {true, false}},
        {"none", nullptr},
        {"some", "x"},
        {"empty", Json::array()},
        {"nested", {Json::object(), {1}, nullptr}},
    };
    EXPECT_EQ(out, ToSaveText(tree));
}

}  // namespace
