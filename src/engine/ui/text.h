#pragma once

#include <string>
#include <string_view>

#include "engine/render/text_style.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class VerticalAlign { Top, Middle, Bottom };

// A label of rich text (inline emoji, colour spans) placed in its rectangle. With
// `autoSize` the font shrinks, a whole pixel size at a time, from `fontSize` down to
// `minFontSize` until the text fits the rectangle; it never grows past `fontSize`.
//
// The player's text scale (a comfort setting) multiplies every label's `fontSize`. A
// scaled label grows only as far as its rectangle holds it: it is fitted from the scaled
// size down to its authored one (down to `minFontSize` with `autoSize`), so a larger text
// setting never spills out of a layout that held the text at its authored size.
class Text : public Graphic {
  public:
    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string markup) { text_ = std::move(markup); }

    // Off: the text is shown as typed, tags and all (player input).
    bool richText = true;
    float fontSize = 40.0f;
    bool bold = false;
    TextAlign alignment = TextAlign::Center;
    VerticalAlign verticalAlignment = VerticalAlign::Middle;
    // Breaks lines to the rectangle's width; otherwise one line per line break ("\r\n",
    // '\r' or '\n').
    bool wrap = false;
    float lineSpacing = 1.0f;
    bool autoSize = false;
    float minFontSize = 28.0f;

    // The text scale every label is set in (1 = as authored); values outside 1..2 are
    // clamped.
    static void SetPlayerScale(float scale);
    static float PlayerScale();

    // Markup that shows `plain` literally: every '<' is kept from opening a tag.
    static std::string EscapeMarkup(std::string_view plain);

    // The size the text is set in for its current rectangle (after auto-sizing).
    float ResolvedFontSize() const;
    // The style the text is drawn with at its rectangle's size, before canvas scaling.
    TextStyle StyleFor(Vec2 rectSize) const;

    // Labels are read, not touched, unless a template says otherwise.
    void Draw(const UiDrawContext& context) override;

  private:
    float FontSizeFor(Vec2 rectSize) const;
    const std::string& Markup() const;

    std::string text_;
    mutable std::string escaped_;  // text_ escaped, when rich text is off
    mutable std::string escapedFrom_;
    // Last auto-size answer, so an unchanged label measures nothing per frame.
    mutable struct {
        std::string text;
        float fontSize = -1.0f;
        float scale = -1.0f;
        bool autoSize = false;
        bool bold = false;
        bool wrap = false;
        Vec2 box{-1.0f, -1.0f};
        float size = 0.0f;
    } fitted_;
};

}  // namespace engine
