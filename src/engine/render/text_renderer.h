#pragma once

#include <SDL2/SDL_render.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/emoji_sheet.h"
#include "engine/render/font_library.h"
#include "engine/render/lru_cache.h"
#include "engine/render/text_layout.h"
#include "engine/render/text_style.h"
#include "engine/render/texture.h"
#include "engine/render/texture_atlas.h"

namespace engine {

// Takes the pictures of a drawn layout: `image` placed at `dest` (output pixels), tinted.
using ImageSink = std::function<void(const AtlasImage& image, const SDL_FRect& dest, Color tint)>;

// Measures rich text and rasterises its pictures. Every distinct text run (string,
// weight, pixel size) and every emoji is rasterised once, white, into the texture atlas;
// colours and fades are applied as vertex tints when drawing, so a frame that shows the
// same texts as the last one rasterises nothing, and all of it shares a few textures. Its
// textures belong to the renderer it was made with: destroy it before that renderer.
class TextRenderer {
  public:
    static constexpr std::size_t DEFAULT_TEXTURE_BYTES = 64u << 20;

    explicit TextRenderer(SDL_Renderer* renderer, std::size_t textureBytes = DEFAULT_TEXTURE_BYTES);

    FontLibrary& Fonts() { return fonts_; }
    EmojiSheet& Sheet() { return sheet_; }
    TextureAtlas& Atlas() { return atlas_; }

    // Runs before an atlas page is emptied for reuse: a painter sends what it batched.
    void SetBeforePageReuse(std::function<void()> callback) {
        beforePageReuse_ = std::move(callback);
    }

    // The laid-out markup, cached by markup and style; valid until the next call.
    const TextLayout& Layout(std::string_view markup, const TextStyle& style);
    Vec2 MeasureRichText(std::string_view markup, const TextStyle& style);
    // Largest integer size <= style.size (and >= minSize) at which the markup fits `width`
    // on one line; minSize when even that does not fit.
    float FitFontSize(std::string_view markup, const TextStyle& style, float width,
                      float minSize = 1.0f);

    // Places a layout with its top-left corner at `origin` (output pixels), `scale` output
    // pixels per layout unit, text in `color` unless a span says otherwise, every alpha
    // multiplied by `opacity`: each picture goes to `sink`, in drawing order. Returns the
    // output area covered.
    Rect PlaceLayout(const TextLayout& layout, Vec2 origin, float scale, Color color, float opacity,
                     const ImageSink& sink);

    // Picture N of the sheet, rasterised on first use; null (logged once per index) for an
    // index outside the sheet, or when the emoji font is missing. Valid until the next
    // picture is rasterised.
    // A picture index its caller knows is outside the sheet (a gallery page that shows
    // what then happens): reported as a warning, since nothing is broken. Any other
    // index outside the sheet is a fault in the content and logs an error.
    void ExpectMissingEmoji(int index) { expectedMissing_.insert(index); }
    const AtlasImage* EmojiImage(int index);

    // Rasterising is what makes a new screen's first frame slow (a line of text or an
    // emoji picture can cost milliseconds on a phone). With a budget, a frame rasterises
    // until it has spent that much time (always at least one picture) and leaves the rest
    // to the next frames, which draw those pictures as they become ready: opening a screen
    // never blocks the page for long. Without one (the default) a frame rasterises
    // everything it shows.
    void SetFrameBudget(std::optional<double> seconds) { frameBudget_ = seconds; }
    // Starts a frame's budget; a `complete` frame (a screenshot) rasterises everything.
    void BeginFrame(bool complete = false);
    // Pictures the frame so far has left for later frames (not drawn in this one).
    std::size_t Deferred() const { return deferred_; }

    // How many pictures have been rasterised so far (text runs and emoji).
    std::size_t Rasterisations() const { return rasterisations_; }
    std::size_t CachedTextureBytes() const { return atlas_.Bytes() + ownTextures_.TotalCost(); }

  private:
    // Runs `rasterise` if this frame's budget allows one more picture, timing it; null
    // (the picture counted as deferred) if not.
    const AtlasImage* WithinBudget(const std::function<const AtlasImage*()>& rasterise);

    const AtlasImage* TextImage(const std::string& text, bool bold, int pixelSize);
    // Characters of a text that only the emoji font has, rasterised at its strike.
    const AtlasImage* EmojiTextImage(const std::string& text);
    const AtlasImage* Cached(const std::string& key);
    const AtlasImage* Rasterise(const std::string& key, TTF_Font* font, const std::string& text);
    // Keeps a rasterised picture (null: a failure, remembered so it is not retried).
    const AtlasImage* Store(const std::string& key, SDL_Surface* surface);
    // A composed sheet entry: its base and badge rasterised, then drawn together.
    const AtlasImage* RasteriseComposed(const std::string& key, TTF_Font* font, int index);
    // The code points of picture `index` the emoji font has no glyph for.
    std::vector<char32_t> MissingGlyphs(TTF_Font* font, int index) const;
    // An error for each code point of picture `index` the emoji font has no glyph for
    // (a cut-down font that lost one): once per picture, as its image is cached.
    void ReportMissingGlyphs(TTF_Font* font, int index);
    void DropPage(int page);

    SDL_Renderer* renderer_;
    FontLibrary fonts_;
    EmojiSheet sheet_;
    TextureAtlas atlas_;
    // Pictures in the atlas by key; an invalid image marks a picture that failed.
    std::unordered_map<std::string, AtlasImage> images_;
    // Pictures too big for an atlas page keep a texture of their own.
    LruCache<Texture> ownTextures_;
    AtlasImage ownImage_;  // the last own texture looked up, as an image
    LruCache<TextLayout> layouts_;
    std::set<int> reportedIndices_;
    std::set<int> expectedMissing_;
    std::function<void()> beforePageReuse_;
    std::size_t rasterisations_ = 0;
    std::optional<double> frameBudget_;
    bool completeFrame_ = false;
    double spentThisFrame_ = 0.0;  // seconds
    std::size_t rasterisedThisFrame_ = 0;
    std::size_t deferred_ = 0;
};

}  // namespace engine
