/*
 * Splits markup into runs in a single pass from left to right. At each position the parser tries a
 * line break, then a tag, and otherwise appends the character to the text. Bold and colour tags
 * only change the parser's state, which AppendChar reads when it decides whether the last run can
 * grow; sprites and line breaks become runs of their own. A refused tag changes nothing, so its
 * characters fall through as text.
 */
#include "engine/render/rich_text.h"

#include <charconv>

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    // Two characters at least, or a lone quote would count as both opening and closing.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        s = s.substr(1, s.size() - 2);
    }
    return s;
}

// The value after "name=" when `tag` is exactly that attribute, else nothing.
std::optional<std::string_view> AttributeValue(std::string_view tag, std::string_view name) {
    tag = Trim(tag);
    if (!tag.starts_with(name)) {
        return std::nullopt;
    }
    std::string_view rest = Trim(tag.substr(name.size()));
    // A longer name such as "colors=" ends here, because what follows "color" is an s and not the
    // equals sign.
    if (rest.empty() || rest.front() != '=') {
        return std::nullopt;
    }
    return Unquote(rest.substr(1));
}

std::optional<int> ParseIndex(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "3" gives 3, while "3x" and an empty value give nothing.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> SpriteIndex(std::string_view tag) {
    if (auto value = AttributeValue(tag, "sprite")) {
        return ParseIndex(*value);
    }
    tag = Trim(tag);
    // Reached by "sprite index=3", where a name and not the equals sign follows the word; the 7
    // skips "sprite" and its space.
    if (tag.starts_with("sprite ")) {
        if (auto value = AttributeValue(tag.substr(7), "index")) {
            return ParseIndex(*value);
        }
    }
    return std::nullopt;
}

// "\r\n", "\r" and "\n" each end a line (texts come from every kind of system); 0 when
// no line break starts at `pos`.
std::size_t LineBreakLength(std::string_view markup, std::size_t pos) {
    if (markup[pos] == '\n') {
        return 1;
    }
    if (markup[pos] != '\r') {
        return 0;
    }
    return pos + 1 < markup.size() && markup[pos + 1] == '\n' ? 2 : 1;
}

class Parser {
  public:
    std::vector<RichRun> Parse(std::string_view markup) {
        std::size_t pos = 0;
        while (pos < markup.size()) {
            char c = markup[pos];
            if (std::size_t length = LineBreakLength(markup, pos); length > 0) {
                runs_.push_back({.kind = RichRun::Kind::LineBreak});
                pos += length;
                continue;
            }
            if (c == '<') {
                std::size_t close = markup.find('>', pos + 1);
                if (close != std::string_view::npos &&
                    ApplyTag(markup.substr(pos + 1, close - pos - 1))) {
                    pos = close + 1;
                    continue;
                }
            }
            // Of a refused tag only the '<' is taken here, so a valid tag starting right behind a
            // stray '<' is still found.
            AppendChar(c);
            ++pos;
        }
        // Moves the runs out of the parser, so each text needs a new one.
        return std::move(runs_);
    }

  private:
    bool ApplyTag(std::string_view tag) {
        if (tag.find('<') != std::string_view::npos) {
            return false;
        }
        std::string_view name = Trim(tag);
        if (name == "b") {
            // A depth, not a flag: when a bold span nested in another closes, the count goes from
            // 2 to 1 and the text after it stays bold.
            ++boldDepth_;
            return true;
        }
        if (name == "/b") {
            if (boldDepth_ == 0) {
                return false;
            }
            --boldDepth_;
            return true;
        }
        if (name == "/color") {
            if (colors_.empty()) {
                return false;
            }
            colors_.pop_back();
            return true;
        }
        if (auto value = AttributeValue(tag, "color")) {
            auto color = ParseHexColor(*value);
            if (!color) {
                return false;
            }
            colors_.push_back(*color);
            return true;
        }
        if (auto index = SpriteIndex(tag)) {
            runs_.push_back({.kind = RichRun::Kind::Sprite, .spriteIndex = *index});
            return true;
        }
        return false;
    }

    void AppendChar(char c) {
        std::optional<Color> color;
        if (!colors_.empty()) {
            color = colors_.back();
        }
        bool bold = boldDepth_ > 0;
        // Compares with the last run and not with the last tag, so an empty bold span between "a"
        // and "c" still leaves the single run "ac".
        if (runs_.empty() || runs_.back().kind != RichRun::Kind::Text ||
            runs_.back().color != color || runs_.back().bold != bold) {
            runs_.push_back({.kind = RichRun::Kind::Text, .color = color, .bold = bold});
        }
        runs_.back().text += c;
    }

    std::vector<RichRun> runs_;
    std::vector<Color> colors_;
    int boldDepth_ = 0;
};

}  // namespace

std::vector<RichRun> ParseRichText(std::string_view markup) {
    return Parser().Parse(markup);
}

}  // namespace engine
