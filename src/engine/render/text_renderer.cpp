#include "engine/render/text_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/render/emoji_composer.h"

namespace engine {

namespace {

constexpr std::size_t MAX_CACHED_LAYOUTS = 4096;

std::string LayoutKey(std::string_view markup, const TextStyle& style) {
    return Log::Join(style.size, '|', style.bold, '|', static_cast<int>(style.align), '|',
                     style.wrapWidth, '|', style.lineSpacing, '|', markup);
}

Rect Union(Rect a, Rect b) {
    if (a.w <= 0.0f && a.h <= 0.0f) {
        return b;
    }
    float left = std::min(a.x, b.x);
    float top = std::min(a.y, b.y);
    return {left, top, std::max(a.Right(), b.Right()) - left,
            std::max(a.Bottom(), b.Bottom()) - top};
}

// Snaps a destination to whole pixels and, when it is within a pixel of the picture's own
// size, draws the picture unscaled: text stays crisp instead of being resampled.
SDL_FRect Destination(Rect box, const Texture& texture) {
    SDL_FRect dest{std::round(box.x), std::round(box.y), box.w, box.h};
    if (std::abs(box.w - texture.Width()) <= 1.0f && std::abs(box.h - texture.Height()) <= 1.0f) {
        dest.w = static_cast<float>(texture.Width());
        dest.h = static_cast<float>(texture.Height());
    }
    return dest;
}

void Blit(SDL_Renderer* renderer, const Texture& texture, const SDL_FRect& dest, Color tint) {
    SDL_SetTextureColorMod(texture.Get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture.Get(), tint.a);
    SDL_RenderCopyF(renderer, texture.Get(), nullptr, &dest);
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::size_t textureBytes)
    : _renderer(renderer), _textures(textureBytes), _layouts(MAX_CACHED_LAYOUTS) {}

const TextLayout& TextRenderer::Layout(std::string_view markup, const TextStyle& style) {
    std::string key = LayoutKey(markup, style);
    if (const TextLayout* cached = _layouts.Find(key)) {
        return *cached;
    }
    return *_layouts.Put(key, LayoutRichText(_fonts, ParseRichText(markup), style), 1);
}

Vec2 TextRenderer::MeasureRichText(std::string_view markup, const TextStyle& style) {
    return Layout(markup, style).size;
}

float TextRenderer::FitFontSize(std::string_view markup, const TextStyle& style, float width,
                                float minSize) {
    TextStyle trial = style;
    trial.wrapWidth = 0.0f;
    int low = std::max(1, static_cast<int>(std::ceil(minSize)));
    int high = static_cast<int>(std::floor(style.size));
    if (high <= low) {
        return static_cast<float>(std::max(low, high));
    }
    auto fits = [&](int size) {
        trial.size = static_cast<float>(size);
        return Layout(markup, trial).size.x <= width;
    };
    if (fits(high)) {
        return static_cast<float>(high);
    }
    // Invariant: `low` fits or is the floor we fall back to; `high` does not fit.
    while (high - low > 1) {
        int mid = (low + high) / 2;
        (fits(mid) ? low : high) = mid;
    }
    return static_cast<float>(low);
}

const Texture* TextRenderer::Rasterise(const std::string& key, TTF_Font* font,
                                       const std::string& text) {
    ++_rasterisations;
    Texture texture;
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255})) {
        texture = Texture::FromSurface(_renderer, surface);
        SDL_FreeSurface(surface);
    } else {
        Log::Warning("TextRenderer: cannot rasterise \"", text, "\": ", TTF_GetError());
    }
    return Store(key, std::move(texture));
}

const Texture* TextRenderer::Store(const std::string& key, Texture texture) {
    // A failure is cached too, so a bad string is not retried every frame.
    std::size_t cost = std::max<std::size_t>(texture.Bytes(), 1);
    const Texture* stored = _textures.Put(key, std::move(texture), cost);
    return stored->IsValid() ? stored : nullptr;
}

const Texture* TextRenderer::TextTexture(const std::string& text, bool bold, int pixelSize) {
    std::string key = Log::Join('T', bold ? 'b' : 'r', pixelSize, '|', text);
    if (const Texture* cached = _textures.Find(key)) {
        return cached->IsValid() ? cached : nullptr;
    }
    TTF_Font* font = _fonts.Get(bold ? FontFace::Bold : FontFace::Regular, pixelSize);
    return font != nullptr ? Rasterise(key, font, text) : nullptr;
}

const Texture* TextRenderer::EmojiTexture(int index) {
    _sheet.EnsureLoaded();
    std::string_view sequence = _sheet.Sequence(index);
    if (sequence.empty()) {
        if (_reportedIndices.insert(index).second) {
            Log::Error("TextRenderer: no emoji picture ", index, " (the sheet has ", _sheet.Count(),
                       ")");
        }
        return nullptr;
    }
    std::string key = Log::Join('E', index);
    if (const Texture* cached = _textures.Find(key)) {
        return cached->IsValid() ? cached : nullptr;
    }
    TTF_Font* font = _fonts.Get(FontFace::Emoji, FontLibrary::EMOJI_STRIKE_SIZE);
    if (font == nullptr) {
        return nullptr;
    }
    if (_sheet.IsComposed(index)) {
        return RasteriseComposed(key, font, index);
    }
    return Rasterise(key, font, std::string(sequence));
}

const Texture* TextRenderer::RasteriseComposed(const std::string& key, TTF_Font* font, int index) {
    ++_rasterisations;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* base =
        TTF_RenderUTF8_Blended(font, std::string(_sheet.Sequence(index)).c_str(), white);
    const std::string badgeText(_sheet.Badge(index));
    SDL_Surface* badge =
        badgeText.empty() ? nullptr : TTF_RenderUTF8_Blended(font, badgeText.c_str(), white);
    SDL_Surface* composed = ComposeEmojiSurface(base, badge, _sheet.Tint(index));
    Texture texture;
    if (composed != nullptr) {
        texture = Texture::FromSurface(_renderer, composed);
    } else {
        Log::Warning("TextRenderer: cannot compose emoji picture ", index, ": ", TTF_GetError());
    }
    SDL_FreeSurface(composed);
    SDL_FreeSurface(badge);
    SDL_FreeSurface(base);
    return Store(key, std::move(texture));
}

void TextRenderer::DrawEmoji(int index, Rect box, Color tint) {
    const Texture* texture = EmojiTexture(index);
    if (texture == nullptr || box.w <= 0.0f || box.h <= 0.0f) {
        return;
    }
    float fit = std::min(box.w / texture->Width(), box.h / texture->Height());
    SDL_FRect dest{0.0f, 0.0f, texture->Width() * fit, texture->Height() * fit};
    dest.x = box.x + (box.w - dest.w) * 0.5f;
    dest.y = box.y + (box.h - dest.h) * 0.5f;
    Blit(_renderer, *texture, dest, tint);
}

Rect TextRenderer::DrawLayout(const TextLayout& layout, Vec2 origin, float scale, Color color,
                              float opacity) {
    const int pixelSize = std::max(1, static_cast<int>(std::lround(layout.fontSize * scale)));
    Rect covered;
    for (const TextItem& item : layout.items) {
        Rect box{origin.x + item.box.x * scale, origin.y + item.box.y * scale, item.box.w * scale,
                 item.box.h * scale};
        covered = Union(covered, box);
        Color tint = item.color.value_or(color).WithAlphaScaled(opacity);
        if (item.kind == RichRun::Kind::Sprite) {
            // Pictures keep their own colours; only the text's fade applies to them.
            DrawEmoji(item.spriteIndex, box,
                      colors::White.WithAlphaScaled(opacity * color.a / 255.0f));
        } else if (const Texture* texture = TextTexture(item.text, item.bold, pixelSize)) {
            Blit(_renderer, *texture, Destination(box, *texture), tint);
        }
    }
    return covered;
}

}  // namespace engine
