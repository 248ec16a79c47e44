/*
 * Sets parsed runs into lines, joins same-styled neighbours on each line and gives the resulting
 * pieces their boxes. Text is first cut into words, which are measured and placed greedily; the
 * joined runs are then measured again, and those second widths decide positions and the reported
 * size. Pictures are sized by the line height, which comes from the main font or, without it, from
 * the font size. A Layouter gathers its lines in members it does not clear, so one object serves
 * one Run.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/font_fallback.h"

namespace engine {

namespace {

// Line height of a missing font, relative to its size (DejaVu Sans's own ratio), so
// inline pictures keep their size when the text font cannot be opened.
constexpr float FALLBACK_HEIGHT_RATIO = 1.164f;

// The piece line breaking works on: a word with its spaces, an emoji run or a sprite.
// `trailingSpace` matters until the line is chosen; merging does not update it.
struct Token {
    RichRun::Kind kind = RichRun::Kind::Text;
    std::string text;
    int spriteIndex = -1;
    std::optional<Color> color;
    bool bold = false;
    bool emoji = false;
    float width = 0.0f;
    float trailingSpace = 0.0f;  // part of `width` taken by trailing spaces
};

// Either font may be null. Height and advance come from the style's main weight, so a bold span
// does not change the line spacing.
struct Metrics {
    TTF_Font* regular = nullptr;
    TTF_Font* bold = nullptr;
    float height = 0.0f;
    float advance = 0.0f;
};

float TextWidth(TTF_Font* font, const std::string& text) {
    int w = 0;
    if (font == nullptr || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, nullptr) != 0) {
        return 0.0f;
    }
    return static_cast<float>(w);
}

bool SameStyle(const Token& a, const Token& b) {
    return a.kind == RichRun::Kind::Text && b.kind == RichRun::Kind::Text && a.color == b.color &&
           a.bold == b.bold && a.emoji == b.emoji;
}

class Layouter {
  public:
    Layouter(FontLibrary& fonts, const TextStyle& style) : fonts_(fonts), style_(style) {
        // Fonts open at whole sizes, so 15.5 becomes 16; the floor of 1 covers zero and negative
        // sizes.
        fontSize_ = std::max(1, static_cast<int>(std::lround(style.size)));
        metrics_.regular = fonts.Get(FontFace::Regular, fontSize_);
        metrics_.bold = fonts.Get(FontFace::Bold, fontSize_);
        TTF_Font* main = style.bold ? metrics_.bold : metrics_.regular;
        metrics_.height = main != nullptr ? static_cast<float>(TTF_FontHeight(main))
                                          : std::round(fontSize_ * FALLBACK_HEIGHT_RATIO);
        float skip = main != nullptr ? static_cast<float>(TTF_FontLineSkip(main)) : metrics_.height;
        metrics_.advance = std::round(skip * style.lineSpacing);
    }

    TextLayout Run(const std::vector<RichRun>& runs) {
        TextLayout layout;
        layout.fontSize = fontSize_;
        if (runs.empty()) {
            return layout;
        }
        BreakIntoLines(runs);
        float widest = 0.0f;
        std::vector<float> lineWidths;
        std::vector<std::vector<Token>> merged;
        // Lines are merged before they are measured, since dropping end spaces and joining words
        // both change the width.
        for (auto& line : lines_) {
            merged.push_back(MergeLine(line));
            float width = 0.0f;
            for (const Token& t : merged.back()) {
                width += t.width;
            }
            lineWidths.push_back(width);
            widest = std::max(widest, width);
        }
        // Taking the wider of the two keeps the alignment room from going negative when a word
        // overflows: wrap 200 and widest 230 align in 230.
        layout.alignWidth = std::max(style_.wrapWidth, widest);
        // The last line counts its height, not an advance: three lines with advance 24 and height
        // 23 give 2 * 24 + 23 = 71. BreakIntoLines makes at least one line, so the subtraction
        // cannot wrap around.
        layout.size = {widest, (merged.size() - 1) * metrics_.advance + metrics_.height};
        for (std::size_t i = 0; i < merged.size(); ++i) {
            float x = AlignOffset(layout.alignWidth - lineWidths[i]);
            float top = i * metrics_.advance;
            for (Token& t : merged[i]) {
                layout.items.push_back({t.kind, std::move(t.text), t.spriteIndex, t.color, t.bold,
                                        Rect{x, top, t.width, metrics_.height}, t.emoji});
                x += t.width;
            }
        }
        return layout;
    }

  private:
    TTF_Font* FontFor(bool bold) const { return bold ? metrics_.bold : metrics_.regular; }

    float AlignOffset(float room) const {
        switch (style_.align) {
            case TextAlign::Left:
                return 0.0f;
            case TextAlign::Center:
                return std::round(room * 0.5f);
            case TextAlign::Right:
                return room;
        }
        return 0.0f;
    }

    // Trailing spaces may overhang the wrap width: with wrap 100 and 60 used, a word of 44
    // including 6 of space needs 60 + 38 = 98 and stays. The empty-line test keeps an over-wide
    // piece from leaving a blank line above it.
    void Place(Token token) {
        float visible = token.width - token.trailingSpace;
        if (style_.wrapWidth > 0.0f && !lines_.back().empty() &&
            lineWidth_ + visible > style_.wrapWidth) {
            lines_.emplace_back();
            lineWidth_ = 0.0f;
        }
        lineWidth_ += token.width;
        lines_.back().push_back(std::move(token));
    }

    void BreakIntoLines(const std::vector<RichRun>& runs) {
        // Place reads lines_.back(), so the first line must exist before the runs. Two breaks in a
        // row leave an empty line, which still takes an advance.
        lines_.emplace_back();
        for (const RichRun& run : runs) {
            switch (run.kind) {
                case RichRun::Kind::LineBreak:
                    lines_.emplace_back();
                    lineWidth_ = 0.0f;
                    break;
                case RichRun::Kind::Sprite:
                    Place({.kind = RichRun::Kind::Sprite,
                           .spriteIndex = run.spriteIndex,
                           .width = metrics_.height});
                    break;
                case RichRun::Kind::Text:
                    PlaceText(run);
                    break;
            }
        }
    }

    // The colour emoji font, opened only for text that may need it.
    TTF_Font* EmojiFont() {
        // The flag, not the pointer, records the attempt, so a null result is not asked for again.
        if (!emojiOpened_) {
            emojiOpened_ = true;
            emoji_ = fonts_.Get(FontFace::Emoji, FontLibrary::EMOJI_STRIKE_SIZE);
        }
        return emoji_;
    }

    // An emoji run at the line's height: the font's one strike, scaled.
    float EmojiWidth(const std::string& text) {
        TTF_Font* font = EmojiFont();
        const int strikeHeight = font != nullptr ? TTF_FontHeight(font) : 0;
        return strikeHeight > 0 ? TextWidth(font, text) * metrics_.height / strikeHeight : 0.0f;
    }

    void PlaceText(const RichRun& run) {
        const bool bold = run.bold || style_.bold;
        TTF_Font* font = FontFor(bold);
        if (font == nullptr) {
            return;
        }
        TTF_Font* emoji = IsPrintableAscii(run.text) ? nullptr : EmojiFont();
        for (FontRun& part : SplitByFont(run.text, font, emoji)) {
            if (part.emoji) {
                // Measured first because the initialiser below moves the text out before it
                // reaches `width`. The run is placed whole and cannot wrap inside.
                const float width = EmojiWidth(part.text);
                Place({.text = std::move(part.text),
                       .color = run.color,
                       .bold = bold,
                       .emoji = true,
                       .width = width});
            } else {
                PlaceWords(part.text, run.color, bold, font);
            }
        }
    }

    // Each word keeps the spaces after it, so lines break after spaces.
    void PlaceWords(const std::string& text, std::optional<Color> color, bool bold,
                    TTF_Font* font) {
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t wordEnd = text.find(' ', pos);
            if (wordEnd == std::string::npos) {
                wordEnd = text.size();
            }
            // Spaces at the start of the text form a token of their own with no visible width.
            std::size_t end = text.find_first_not_of(' ', wordEnd);
            if (end == std::string::npos) {
                end = text.size();
            }
            Token token{.text = text.substr(pos, end - pos), .color = color, .bold = bold};
            token.width = TextWidth(font, token.text);
            if (end > wordEnd) {
                token.trailingSpace =
                    token.width - TextWidth(font, text.substr(pos, wordEnd - pos));
            }
            Place(std::move(token));
            pos = end;
        }
    }

    // Joins neighbouring words of one style into a single run (drawn as one picture, so
    // kerning holds across it) and drops the spaces at the end of the line.
    std::vector<Token> MergeLine(std::vector<Token>& line) {
        std::vector<Token> merged;
        for (Token& t : line) {
            if (!merged.empty() && SameStyle(merged.back(), t)) {
                merged.back().text += t.text;
            } else {
                merged.push_back(std::move(t));
            }
        }
        if (!merged.empty() && merged.back().kind == RichRun::Kind::Text && !merged.back().emoji) {
            std::string& text = merged.back().text;
            // With nothing but spaces find_last_not_of returns npos, and npos + 1 is 0, so the
            // whole text goes and the run is dropped.
            text.erase(text.find_last_not_of(' ') + 1);
            if (text.empty()) {
                merged.pop_back();
            }
        }
        // Joining and trimming have outdated the text widths; sprites keep theirs.
        for (Token& t : merged) {
            if (t.kind == RichRun::Kind::Text) {
                t.width = t.emoji ? EmojiWidth(t.text) : TextWidth(FontFor(t.bold), t.text);
            }
        }
        return merged;
    }

    FontLibrary& fonts_;
    const TextStyle& style_;
    TTF_Font* emoji_ = nullptr;
    bool emojiOpened_ = false;
    int fontSize_ = 0;
    Metrics metrics_;
    std::vector<std::vector<Token>> lines_;
    float lineWidth_ = 0.0f;
};

}  // namespace

// The Layouter refers to `fonts` and `style` for this call alone; the result owns its strings and
// keeps no font pointers.
TextLayout LayoutRichText(FontLibrary& fonts, const std::vector<RichRun>& runs,
                          const TextStyle& style) {
    return Layouter(fonts, style).Run(runs);
}

}  // namespace engine
