/*
 * Converts between UTF-8 bytes and code points. NextCodePoint decodes and validates one sequence,
 * CodePoints repeats it over a whole text, and AppendUtf8 goes the other way. Bad input is never
 * an error: it yields replacement characters and the walk goes on.
 */
#include "engine/render/utf8.h"

namespace engine {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

Utf8Step NextCodePoint(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    // 0xC0 and 0xC1 could only start overlong forms and 0xF5 and up would pass U+10FFFF, so they
    // count as malformed, like a stray continuation byte.
    const std::size_t length = lead >= 0xC2 && lead < 0xE0   ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || at + length > text.size()) {
        return {};
    }
    // Keeps the payload bits of the lead byte. For E2 82 AC the mask is 0x0F, and the point grows
    // from 0x2 to 0x82 to 0x20AC.
    char32_t point = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + k]);
        if (!IsContinuation(byte)) {
            return {};
        }
        point = (point << 6) | (byte & 0x3F);
    }
    // Indexed by sequence length: a smaller value was written with more bytes than it needs, as E0
    // 80 80 does for 0.
    constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < SMALLEST[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return {};
    }
    return {point, length};
}

std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Step step = NextCodePoint(text, at);
        points.push_back(step.point);
        at += step.length;
    }
    return points;
}

// Does not validate: the caller passes a real code point, not a surrogate or a value above
// U+10FFFF. 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

}  // namespace engine
