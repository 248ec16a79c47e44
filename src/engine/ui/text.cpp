/*
 * Draws a label as a single text command, with a font size fitted to its rectangle and to a scale
 * shared by all labels. Draw gets its style from StyleFor, which gets the size from FontSizeFor;
 * that one measures again only when an input it remembers differs. Markup supplies the string for
 * both measuring and drawing, so the size is fitted to the same text that is shown.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_list.h"
#include "engine/ui/text_metrics.h"

namespace engine {
namespace {

// Kept within 1..2 by SetPlayerScale. Labels are not notified of a change; FontSizeFor notices it
// by comparing with the scale it last used.
float playerScale = 1.0f;

// Gives the alignment as a fraction of the width, which Draw uses for both the rectangle and the
// text.
float AlignFactor(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return 0.0f;
        case TextAlign::Center:
            return 0.5f;
        case TextAlign::Right:
            return 1.0f;
    }
    return 0.5f;
}

float AlignFactor(VerticalAlign align) {
    switch (align) {
        case VerticalAlign::Top:
            return 0.0f;
        case VerticalAlign::Middle:
            return 0.5f;
        case VerticalAlign::Bottom:
            return 1.0f;
    }
    return 0.5f;
}

}  // namespace

// Copies the text and adds the joiner after each '<', so "<b>" keeps its visible characters but no
// longer reads as a tag.
std::string Text::EscapeMarkup(std::string_view plain) {
    // A word joiner after '<' takes no room and cannot start a tag name.
    constexpr std::string_view WORD_JOINER = "\u2060";
    std::string escaped;
    escaped.reserve(plain.size());
    for (char c : plain) {
        escaped += c;
        if (c == '<') {
            escaped += WORD_JOINER;
        }
    }
    return escaped;
}

const std::string& Text::Markup() const {
    if (richText) {
        return text_;
    }
    // Escapes again only after the text changes. Both cached strings start empty, which is already
    // the right answer for an empty label.
    if (escapedFrom_ != text_) {
        escaped_ = EscapeMarkup(text_);
        escapedFrom_ = text_;
    }
    return escaped_;
}

Text::Text() {
    color = Color{0x2B, 0x2D, 0x42, 0xFF};
    raycastTarget = false;
}

void Text::SetPlayerScale(float scale) {
    // The finite check comes first because std::clamp would let a NaN through.
    playerScale = std::isfinite(scale) ? std::clamp(scale, 1.0f, 2.0f) : 1.0f;
}

float Text::PlayerScale() {
    return playerScale;
}

float Text::FontSizeFor(Vec2 rectSize) const {
    const bool scaled = playerScale != 1.0f;
    // An empty label, or a fixed-size one at scale 1, needs no measuring.
    if (text_.empty() || (!autoSize && !scaled)) {
        return fontSize;
    }
    if (fitted_.text != Markup() || fitted_.fontSize != fontSize || fitted_.scale != playerScale ||
        fitted_.autoSize != autoSize || fitted_.bold != bold || fitted_.wrap != wrap ||
        !(fitted_.box == rectSize)) {
        // Fitting starts from the scaled size. With fontSize 40 and scale 1.5 it starts at 60 and
        // may go down to 40, or to minFontSize when autoSize is on.
        TextStyle style{.size = fontSize * playerScale,
                        .bold = bold,
                        .wrapWidth = wrap ? rectSize.x : 0.0f,
                        .lineSpacing = lineSpacing};
        const float smallest = autoSize ? minFontSize : fontSize;
        float size = TextMetrics::FitSize(Markup(), style, rectSize, smallest);
        // A fixed-size label that does not fit even as authored stays as authored.
        if (!autoSize && size <= fontSize) {
            size = fontSize;
        }
        fitted_.size = size;
        fitted_.text = Markup();
        fitted_.fontSize = fontSize;
        fitted_.scale = playerScale;
        fitted_.autoSize = autoSize;
        fitted_.bold = bold;
        fitted_.wrap = wrap;
        fitted_.box = rectSize;
    }
    return fitted_.size;
}

float Text::ResolvedFontSize() const {
    return FontSizeFor(rects::Size(RectTransform::PlacementOf(*gameObject()).rect));
}

TextStyle Text::StyleFor(Vec2 rectSize) const {
    return TextStyle{.size = FontSizeFor(rectSize),
                     .color = color,
                     .bold = bold,
                     .align = alignment,
                     .wrapWidth = wrap ? rectSize.x : 0.0f,
                     .lineSpacing = lineSpacing};
}

void Text::Draw(const UiDrawContext& context) {
    if (text_.empty()) {
        return;
    }
    const Rect& rect = context.placement.rect;
    const Vec2 scale = context.placement.Scale();
    TextStyle style = StyleFor(rects::Size(rect));
    // Fitting was done in the rectangle's own units, so the scale is applied afterwards. A
    // wrapWidth of 0, meaning no wrapping, stays 0.
    style.size *= scale.y;
    style.wrapWidth *= scale.x;
    style.color = color.Modulated(StateTint());
    const Vec2 pivot{AlignFactor(alignment), AlignFactor(verticalAlignment)};
    // The same fractions pick the point on the rectangle and the pivot of the text: right and
    // bottom give {1, 1}, so the text's bottom right corner lands on the rectangle's.
    const Vec2 anchor = context.placement.CanvasPointAt(pivot);
    context.list.Add({.layer = context.layer,
                      .order = context.order,
                      .space = Space::Canvas,
                      .clip = context.clip,
                      .shape = TextCommand{.markup = Markup(),
                                           .style = style,
                                           .position = anchor,
                                           .pivot = pivot,
                                           .opacity = context.alpha}});
}

}  // namespace engine
