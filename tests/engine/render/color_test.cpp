/*
 * Checks which strings parse as a colour: a '#' followed by exactly six or eight hex digits, in
 * either case. Six digits give an alpha of 255; with eight, the last pair is the alpha, so a final
 * 80 gives 0x80.
 */
#include "engine/render/color.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace engine {
namespace {

TEST(ParseHexColorTest, ReadsSixAndEightDigitsAndRefusesTheRest) {
    struct Case {
        std::string_view text;
        std::optional<Color> expected;
    };
    const Case cases[] = {
        {"#0C9E1A", Color{0x0C, 0x9E, 0x1A, 255}},
        {"#0c9e1a", Color{0x0C, 0x9E, 0x1A, 255}},
        {"#0C9E1A80", Color{0x0C, 0x9E, 0x1A, 0x80}},
        {"0C9E1A", std::nullopt},
        {"#0C9E1G", std::nullopt},
        {"#0C9E1", std::nullopt},
        {"#0C9E1A8", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"orange", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseHexColor(c.text), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace engine
