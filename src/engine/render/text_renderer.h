#pragma once

#include <SDL2/SDL_render.h>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/emoji_sheet.h"
#include "engine/render/font_library.h"
#include "engine/render/lru_cache.h"
#include "engine/render/text_layout.h"
#include "engine/render/text_style.h"
#include "engine/render/texture.h"

namespace engine {

// Measures and draws rich text and emoji pictures. Every distinct text run (string,
// weight, pixel size) and every emoji is rasterised once into a white texture and kept in
// an LRU cache; colours and fades are applied as texture tints when drawing, so a frame
// that shows the same texts as the last one rasterises nothing. Its textures belong to
// the renderer it was made with: destroy it before that renderer.
class TextRenderer {
  public:
    static constexpr std::size_t DEFAULT_TEXTURE_BYTES = 64u << 20;

    explicit TextRenderer(SDL_Renderer* renderer, std::size_t textureBytes = DEFAULT_TEXTURE_BYTES);

    FontLibrary& Fonts() { return _fonts; }
    EmojiSheet& Sheet() { return _sheet; }

    // The laid-out markup, cached by markup and style; valid until the next call.
    const TextLayout& Layout(std::string_view markup, const TextStyle& style);
    Vec2 MeasureRichText(std::string_view markup, const TextStyle& style);
    // Largest integer size <= style.size (and >= minSize) at which the markup fits `width`
    // on one line; minSize when even that does not fit.
    float FitFontSize(std::string_view markup, const TextStyle& style, float width,
                      float minSize = 1.0f);

    // Draws a layout with its top-left corner at `origin` (output pixels), `scale` output
    // pixels per layout unit, text in `color` unless a span says otherwise, every alpha
    // multiplied by `opacity`. Returns the output area covered by what was drawn.
    Rect DrawLayout(const TextLayout& layout, Vec2 origin, float scale, Color color,
                    float opacity = 1.0f);

    // Picture N of the sheet, rasterised on first use; null (logged once per index) for an
    // index outside the sheet, or when the emoji font is missing.
    const Texture* EmojiTexture(int index);
    // Draws picture N fitted (aspect kept) and centred in `box` (output pixels).
    void DrawEmoji(int index, Rect box, Color tint);

    // How many pictures have been rasterised so far (text runs and emoji).
    std::size_t Rasterisations() const { return _rasterisations; }
    std::size_t CachedTextureBytes() const { return _textures.TotalCost(); }

  private:
    const Texture* TextTexture(const std::string& text, bool bold, int pixelSize);
    const Texture* Rasterise(const std::string& key, TTF_Font* font, const std::string& text);
    const Texture* Store(const std::string& key, Texture texture);
    // A composed sheet entry: its base and badge rasterised, then drawn together.
    const Texture* RasteriseComposed(const std::string& key, TTF_Font* font, int index);

    SDL_Renderer* _renderer;
    FontLibrary _fonts;
    EmojiSheet _sheet;
    LruCache<Texture> _textures;
    LruCache<TextLayout> _layouts;
    std::set<int> _reportedIndices;
    std::size_t _rasterisations = 0;
};

}  // namespace engine
