#include "framework/save/save_text_writer.h"

#include <array>
#include <charconv>
#include <cstring>
#include <optional>

#include "framework/save/record_json.h"

namespace Korvane {
namespace {

// The length of the well-formed UTF-8 sequence starting at `at`, or 0 when the bytes
// there are not one (overlong forms, surrogates and code points past U+10FFFF included),
// following the Unicode table of well-formed byte sequences.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
    };
    const auto continuation = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    const unsigned lead = byte(0);
    if (lead >= 0xC2 && lead <= 0xDF) {
        return continuation(1) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(1, low, high) && continuation(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(1, low, high) && continuation(2) && continuation(3) ? 4 : 0;
    }
    return 0;
}

// How many bytes each byte takes inside a JSON string: 1 as it is, 2 for the short
// escapes (\" \\ \b \t \n \f \r), 6 for the other control characters (\u00xx); 0 marks
// the bytes of multi-byte sequences, copied as they are once found well-formed.
constexpr std::array<unsigned char, 256> kEscapedLength = [] {
    std::array<unsigned char, 256> lengths{};
    for (int byte = 0; byte < 256; ++byte) {
        lengths[byte] = byte >= 0x80 ? 0 : byte < 0x20 ? 6 : 1;
    }
    for (unsigned char shortEscape : {'"', '\\', '\b', '\t', '\n', '\f', '\r'}) {
        lengths[shortEscape] = 2;
    }
    return lengths;
}();

// Writes the escape of `byte` (one kEscapedLength says needs one) at `out`.
char* WriteEscape(unsigned char byte, char* out) {
    static constexpr char kHex[] = "0123456789abcdef";
    *out++ = '\\';
    switch (byte) {
        case '"':
            *out++ = '"';
            return out;
        case '\\':
            *out++ = '\\';
            return out;
        case '\b':
            *out++ = 'b';
            return out;
        case '\t':
            *out++ = 't';
            return out;
        case '\n':
            *out++ = 'n';
            return out;
        case '\f':
            *out++ = 'f';
            return out;
        case '\r':
            *out++ = 'r';
            return out;
        default:
            break;
    }
    *out++ = 'u';
    *out++ = '0';
    *out++ = '0';
    *out++ = kHex[byte >> 4];
    *out++ = kHex[byte & 0xF];
    return out;
}

template <class Number>
std::string_view DigitsOf(Number number, std::array<char, 24>& buffer) {
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr;
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

}  // namespace

namespace {

// The escaped length of `text`, or nullopt when it is not valid UTF-8.
std::optional<std::size_t> EscapedLength(std::string_view text) {
    // Without a branch per byte first: most texts are plain ASCII.
    std::size_t length = 0;
    unsigned char seen = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        length += kEscapedLength[byte];
        seen |= byte;
    }
    if (seen < 0x80) {
        return length;
    }
    length = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char escaped = kEscapedLength[static_cast<unsigned char>(text[i])];
        if (escaped != 0) {
            length += escaped;
            ++i;
            continue;
        }
        const std::size_t sequence = Utf8SequenceAt(text, i);
        if (sequence == 0) {
            return std::nullopt;
        }
        length += sequence;
        i += sequence;
    }
    return length;
}

}  // namespace

bool AppendEscapedUtf8(std::string& out, std::string_view text) {
    // First the length: it checks the text, and the string then grows once.
    const std::optional<std::size_t> length = EscapedLength(text);
    if (!length) {
        return false;
    }
    if (*length == text.size()) {
        out.append(text);
        return true;
    }
    const std::size_t start = out.size();
    out.resize(start + *length);
    char* next = out.data() + start;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at < end;) {
        const char* run = at;
        while (at < end && kEscapedLength[static_cast<unsigned char>(*at)] <= 1) {
            ++at;
        }
        std::memcpy(next, run, static_cast<std::size_t>(at - run));
        next += at - run;
        if (at < end) {
            next = WriteEscape(static_cast<unsigned char>(*at++), next);
        }
    }
    return true;
}

void SaveTextWriter::Separate() {
    if (_afterValue) {
        _out.push_back(',');
    }
}

void SaveTextWriter::Open(char bracket) {
    Separate();
    _out.push_back(bracket);
    _afterValue = false;
}

void SaveTextWriter::Close(char bracket) {
    _out.push_back(bracket);
    _afterValue = true;
}

void SaveTextWriter::Literal(std::string_view text) {
    Separate();
    _out.append(text);
    _afterValue = true;
}

void SaveTextWriter::Key(std::string_view name) {
    String(name);
    _out.push_back(':');
    _afterValue = false;
}

void SaveTextWriter::String(std::string_view text) {
    Separate();
    _out.push_back('"');
    if (AppendEscapedUtf8(_out, text)) {
        _out.push_back('"');
    } else {
        // Rare (a name from a broken keyboard): the JSON library's replacement rules
        // decide where each U+FFFD goes.
        _out.pop_back();
        _out.append(ToSaveText(nlohmann::ordered_json(std::string(text))));
    }
    _afterValue = true;
}

void SaveTextWriter::Int(std::int64_t number) {
    std::array<char, 24> buffer;
    Literal(DigitsOf(number, buffer));
}

void SaveTextWriter::UInt(std::uint64_t number) {
    std::array<char, 24> buffer;
    Literal(DigitsOf(number, buffer));
}

void SaveTextWriter::Float(double number) {
    // The library's shortest round-trip form ("1.0", "0.1", "1e+20"); floats are few in
    // a record, so the short string this builds does not matter.
    Literal(ToSaveText(nlohmann::ordered_json(number)));
}

}  // namespace Korvane
