#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// One code point read from UTF-8 text and the bytes it took. A malformed byte (a stray
// continuation, a cut or overlong sequence, a surrogate) reads as U+FFFD of one byte, so
// any text can be walked to its end.
struct Utf8Step {
    char32_t point = REPLACEMENT_CHARACTER;
    std::size_t length = 1;
};

// The code point that starts at byte `at` (at < text.size()).
Utf8Step NextCodePoint(std::string_view text, std::size_t at);
std::vector<char32_t> CodePoints(std::string_view text);
void AppendUtf8(std::string& out, char32_t point);

}  // namespace engine
