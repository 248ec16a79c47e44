#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Line height of a missing font, relative to its size (DejaVu Sans's own ratio), so
// inline pictures keep their size when the text font cannot be opened.
constexpr float FALLBACK_HEIGHT_RATIO = 1.164f;

struct Token {
    RichRun::Kind kind = RichRun::Kind::Text;
    std::string text;
    int spriteIndex = -1;
    std::optional<Color> color;
    bool bold = false;
    float width = 0.0f;
    float trailingSpace = 0.0f;  // part of `width` taken by trailing spaces
};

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
           a.bold == b.bold;
}

class Layouter {
  public:
    Layouter(FontLibrary& fonts, const TextStyle& style) : style_(style) {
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
        for (auto& line : lines_) {
            merged.push_back(MergeLine(line));
            float width = 0.0f;
            for (const Token& t : merged.back()) {
                width += t.width;
            }
            lineWidths.push_back(width);
            widest = std::max(widest, width);
        }
        layout.alignWidth = std::max(style_.wrapWidth, widest);
        layout.size = {widest, (merged.size() - 1) * metrics_.advance + metrics_.height};
        for (std::size_t i = 0; i < merged.size(); ++i) {
            float x = AlignOffset(layout.alignWidth - lineWidths[i]);
            float top = i * metrics_.advance;
            for (Token& t : merged[i]) {
                layout.items.push_back({t.kind, std::move(t.text), t.spriteIndex, t.color, t.bold,
                                        Rect{x, top, t.width, metrics_.height}});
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
                    PlaceWords(run);
                    break;
            }
        }
    }

    // Each word keeps the spaces after it, so lines break after spaces.
    void PlaceWords(const RichRun& run) {
        const bool bold = run.bold || style_.bold;
        TTF_Font* font = FontFor(bold);
        if (font == nullptr) {
            return;
        }
        std::size_t pos = 0;
        while (pos < run.text.size()) {
            std::size_t wordEnd = run.text.find(' ', pos);
            if (wordEnd == std::string::npos) {
                wordEnd = run.text.size();
            }
            std::size_t end = run.text.find_first_not_of(' ', wordEnd);
            if (end == std::string::npos) {
                end = run.text.size();
            }
            Token token{.text = run.text.substr(pos, end - pos), .color = run.color, .bold = bold};
            token.width = TextWidth(font, token.text);
            if (end > wordEnd) {
                token.trailingSpace =
                    token.width - TextWidth(font, run.text.substr(pos, wordEnd - pos));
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
        if (!merged.empty() && merged.back().kind == RichRun::Kind::Text) {
            std::string& text = merged.back().text;
            text.erase(text.find_last_not_of(' ') + 1);
            if (text.empty()) {
                merged.pop_back();
            }
        }
        for (Token& t : merged) {
            if (t.kind == RichRun::Kind::Text) {
                t.width = TextWidth(FontFor(t.bold), t.text);
            }
        }
        return merged;
    }

    const TextStyle& style_;
    int fontSize_ = 0;
    Metrics metrics_;
    std::vector<std::vector<Token>> lines_;
    float lineWidth_ = 0.0f;
};

}  // namespace

TextLayout LayoutRichText(FontLibrary& fonts, const std::vector<RichRun>& runs,
                          const TextStyle& style) {
    return Layouter(fonts, style).Run(runs);
}

}  // namespace engine
