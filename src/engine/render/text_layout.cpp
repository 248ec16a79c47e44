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
    Layouter(FontLibrary& fonts, const TextStyle& style) : _style(style) {
        _fontSize = std::max(1, static_cast<int>(std::lround(style.size)));
        _metrics.regular = fonts.Get(FontFace::Regular, _fontSize);
        _metrics.bold = fonts.Get(FontFace::Bold, _fontSize);
        TTF_Font* main = style.bold ? _metrics.bold : _metrics.regular;
        _metrics.height = main != nullptr ? static_cast<float>(TTF_FontHeight(main))
                                          : std::round(_fontSize * FALLBACK_HEIGHT_RATIO);
        float skip = main != nullptr ? static_cast<float>(TTF_FontLineSkip(main)) : _metrics.height;
        _metrics.advance = std::round(skip * style.lineSpacing);
    }

    TextLayout Run(const std::vector<RichRun>& runs) {
        TextLayout layout;
        layout.fontSize = _fontSize;
        if (runs.empty()) {
            return layout;
        }
        BreakIntoLines(runs);
        float widest = 0.0f;
        std::vector<float> lineWidths;
        std::vector<std::vector<Token>> merged;
        for (auto& line : _lines) {
            merged.push_back(MergeLine(line));
            float width = 0.0f;
            for (const Token& t : merged.back()) {
                width += t.width;
            }
            lineWidths.push_back(width);
            widest = std::max(widest, width);
        }
        layout.alignWidth = std::max(_style.wrapWidth, widest);
        layout.size = {widest, (merged.size() - 1) * _metrics.advance + _metrics.height};
        for (std::size_t i = 0; i < merged.size(); ++i) {
            float x = AlignOffset(layout.alignWidth - lineWidths[i]);
            float top = i * _metrics.advance;
            for (Token& t : merged[i]) {
                layout.items.push_back({t.kind, std::move(t.text), t.spriteIndex, t.color, t.bold,
                                        Rect{x, top, t.width, _metrics.height}});
                x += t.width;
            }
        }
        return layout;
    }

  private:
    TTF_Font* FontFor(bool bold) const { return bold ? _metrics.bold : _metrics.regular; }

    float AlignOffset(float room) const {
        switch (_style.align) {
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
        if (_style.wrapWidth > 0.0f && !_lines.back().empty() &&
            _lineWidth + visible > _style.wrapWidth) {
            _lines.emplace_back();
            _lineWidth = 0.0f;
        }
        _lineWidth += token.width;
        _lines.back().push_back(std::move(token));
    }

    void BreakIntoLines(const std::vector<RichRun>& runs) {
        _lines.emplace_back();
        for (const RichRun& run : runs) {
            switch (run.kind) {
                case RichRun::Kind::LineBreak:
                    _lines.emplace_back();
                    _lineWidth = 0.0f;
                    break;
                case RichRun::Kind::Sprite:
                    Place({.kind = RichRun::Kind::Sprite,
                           .spriteIndex = run.spriteIndex,
                           .width = _metrics.height});
                    break;
                case RichRun::Kind::Text:
                    PlaceWords(run);
                    break;
            }
        }
    }

    // Each word keeps the spaces after it, so lines break after spaces.
    void PlaceWords(const RichRun& run) {
        const bool bold = run.bold || _style.bold;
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

    const TextStyle& _style;
    int _fontSize = 0;
    Metrics _metrics;
    std::vector<std::vector<Token>> _lines;
    float _lineWidth = 0.0f;
};

}  // namespace

TextLayout LayoutRichText(FontLibrary& fonts, const std::vector<RichRun>& runs,
                          const TextStyle& style) {
    return Layouter(fonts, style).Run(runs);
}

}  // namespace engine
