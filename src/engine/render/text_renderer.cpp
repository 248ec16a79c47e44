/*
 * Turns markup into cached layouts, and layouts into tinted pictures handed to a sink. PlaceLayout
 * walks the items; each picture is looked up by key and, on a miss, rasterised within the frame's
 * budget and stored in the atlas or, failing that, as a texture of its own. A picture that could
 * not be made is kept as an entry without a texture, while one put off is not stored and is asked
 * for again when next drawn. When the atlas reuses a page, the entries on it are dropped.
 * BeginFrame has to run each frame for the budget to renew.
 */
#include "engine/render/text_renderer.h"

#include <SDL2/SDL_timer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/log.h"
#include "engine/render/emoji_composer.h"
#include "engine/render/font_fallback.h"
#include "engine/render/utf8.h"

namespace engine {

namespace {

// Layouts are stored at cost 1, so this counts entries, not bytes.
constexpr std::size_t MAX_CACHED_LAYOUTS = 4096;
// Share of the texture budget for pictures too big for an atlas page (rare: very long
// lines on large windows); the rest goes to atlas pages.
constexpr std::size_t OWN_TEXTURE_SHARE_DIVISOR = 4;

// Cache keys are made for every text of every frame: plain appends, no string streams.
// A float goes in as its bits (exact, and cheap).
void AppendBits(std::string& key, float value) {
    char bits[sizeof value];
    std::memcpy(bits, &value, sizeof value);
    key.append(bits, sizeof value);
}

// Holds each style value the layouter reads; a new one that affects layout must join the key, or
// differing styles would share a layout. The fixed-width fields come first, so the markup needs no
// separator.
std::string LayoutKey(std::string_view markup, const TextStyle& style) {
    std::string key;
    key.reserve(3 * sizeof(float) + 2 + markup.size());
    AppendBits(key, style.size);
    AppendBits(key, style.wrapWidth);
    AppendBits(key, style.lineSpacing);
    key += style.bold ? 'b' : 'r';
    key += static_cast<char>('0' + static_cast<int>(style.align));
    key += markup;
    return key;
}

// The prefix keeps these apart from emoji keys in the same map, and the bar ends the number:
// without it size 1 with "23" and size 12 with "3" would both give "Tr123".
std::string TextImageKey(std::string_view text, bool bold, int pixelSize) {
    std::string key = bold ? "Tb" : "Tr";
    key += std::to_string(pixelSize);
    key += '|';
    key += text;
    return key;
}

Rect Union(Rect a, Rect b) {
    // The empty start value must not count, or the union would stretch back to 0, 0.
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
SDL_FRect Destination(Rect box, const AtlasImage& image) {
    SDL_FRect dest{std::round(box.x), std::round(box.y), box.w, box.h};
    if (std::abs(box.w - image.Width()) <= 1.0f && std::abs(box.h - image.Height()) <= 1.0f) {
        dest.w = static_cast<float>(image.Width());
        dest.h = static_cast<float>(image.Height());
    }
    return dest;
}

// A picture fitted (aspect kept) and centred in `box`.
SDL_FRect Fitted(Rect box, const AtlasImage& image) {
    // A 136 x 128 picture in a 32 x 32 box scales by 32 / 136, giving 32 x 30.1, set 0.9 down.
    float fit = std::min(box.w / image.Width(), box.h / image.Height());
    SDL_FRect dest{0.0f, 0.0f, image.Width() * fit, image.Height() * fit};
    dest.x = box.x + (box.w - dest.w) * 0.5f;
    dest.y = box.y + (box.h - dest.h) * 0.5f;
    return dest;
}

}  // namespace

// The default 64 MiB splits into 48 for atlas pages and 16 for own textures.
TextRenderer::TextRenderer(SDL_Renderer* renderer, std::size_t textureBytes)
    : renderer_(renderer),
      atlas_(renderer, textureBytes - textureBytes / OWN_TEXTURE_SHARE_DIVISOR),
      ownTextures_(textureBytes / OWN_TEXTURE_SHARE_DIVISOR),
      layouts_(MAX_CACHED_LAYOUTS) {
    // The callback runs first because batched draws may still use the page. The lambda captures
    // `this`, so the renderer must stay at one address.
    atlas_.SetBeforePageReuse([this](int page) {
        if (beforePageReuse_) {
            beforePageReuse_();
        }
        DropPage(page);
    });
}

void TextRenderer::DropPage(int page) {
    std::erase_if(images_, [page](const auto& entry) { return entry.second.page == page; });
}

const TextLayout& TextRenderer::Layout(std::string_view markup, const TextStyle& style) {
    std::string key = LayoutKey(markup, style);
    if (const TextLayout* cached = layouts_.Find(key)) {
        return *cached;
    }
    return *layouts_.Put(key, LayoutRichText(fonts_, ParseRichText(markup), style), 1);
}

Vec2 TextRenderer::MeasureRichText(std::string_view markup, const TextStyle& style) {
    return Layout(markup, style).size;
}

float TextRenderer::FitFontSize(std::string_view markup, const TextStyle& style, float width,
                                float minSize) {
    TextStyle trial = style;
    // With wrapping on, a long text would break into lines and seem to fit.
    trial.wrapWidth = 0.0f;
    int low = std::max(1, static_cast<int>(std::ceil(minSize)));
    int high = static_cast<int>(std::floor(style.size));
    // There is nothing to search, so `low` is returned untested: size 10 with minSize 12 gives 12.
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
        // From 10 to 40, with 28 the largest that fits, this tries 25, 32, 28, 30 and 29, then
        // returns 28. It relies on text growing wider with size.
        int mid = (low + high) / 2;
        (fits(mid) ? low : high) = mid;
    }
    return static_cast<float>(low);
}

void TextRenderer::BeginFrame(bool complete) {
    completeFrame_ = complete;
    spentThisFrame_ = 0.0;
    rasterisedThisFrame_ = 0;
    deferred_ = 0;
}

const AtlasImage* TextRenderer::WithinBudget(const std::function<const AtlasImage*()>& rasterise) {
    // The time is checked before the work, so a frame may overrun by one picture. With a 4 ms
    // budget and pictures of 3 ms, the second starts at 3 ms and runs; the third, at 6 ms, is
    // deferred.
    if (frameBudget_ && !completeFrame_ && rasterisedThisFrame_ > 0 &&
        spentThisFrame_ >= *frameBudget_) {
        ++deferred_;
        return nullptr;
    }
    const std::uint64_t start = SDL_GetPerformanceCounter();
    const AtlasImage* image = rasterise();
    ++rasterisedThisFrame_;
    spentThisFrame_ += static_cast<double>(SDL_GetPerformanceCounter() - start) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
    return image;
}

// Null means the key is unknown; an image with a null texture means it failed before, so callers
// test the texture too.
const AtlasImage* TextRenderer::Cached(const std::string& key) {
    if (auto it = images_.find(key); it != images_.end()) {
        AtlasImage& image = it->second;
        if (image.page >= 0) {
            atlas_.Touch(image.page);
        }
        return &image;
    }
    if (const Texture* own = ownTextures_.Find(key)) {
        // One slot serves all own textures, so the next such lookup overwrites the result; it must
        // be used before then.
        ownImage_ = {
            own->Get(), {0, 0, own->Width(), own->Height()}, own->Width(), own->Height(), -1};
        return &ownImage_;
    }
    return nullptr;
}

const AtlasImage* TextRenderer::Store(const std::string& key, SDL_Surface* surface) {
    if (surface != nullptr) {
        if (std::optional<AtlasImage> placed = atlas_.Add(surface)) {
            // Written after Add, which may empty a page and so erase entries from this map. Later
            // inserts do not move map elements, so the pointer holds until the entry is erased.
            return &(images_[key] = *placed);
        }
        Texture own = Texture::FromSurface(renderer_, surface);
        if (own.IsValid()) {
            // Read before `own` is moved from.
            const std::size_t cost = own.Bytes();
            ownTextures_.Put(key, std::move(own), cost);
            return Cached(key);
        }
    }
    // A failure is remembered too, so a bad string is not retried every frame.
    images_[key] = AtlasImage{};
    return nullptr;
}

const AtlasImage* TextRenderer::Rasterise(const std::string& key, TTF_Font* font,
                                          const std::string& text) {
    ++rasterisations_;
    // White, so that multiplying by a tint gives the tint itself.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255});
    if (surface == nullptr) {
        Log::Warning("TextRenderer: cannot rasterise \"", text, "\": ", TTF_GetError());
    }
    const AtlasImage* stored = Store(key, surface);
    // Store does not take the surface over; SDL ignores a null one.
    SDL_FreeSurface(surface);
    return stored;
}

const AtlasImage* TextRenderer::TextImage(const std::string& text, bool bold, int pixelSize) {
    const std::string key = TextImageKey(text, bold, pixelSize);
    if (const AtlasImage* cached = Cached(key)) {
        return cached->texture != nullptr ? cached : nullptr;
    }
    TTF_Font* font = fonts_.Get(bold ? FontFace::Bold : FontFace::Regular, pixelSize);
    // A missing font is not stored as a failure, so a later draw asks again.
    if (font == nullptr) {
        return nullptr;
    }
    return WithinBudget([&] { return Rasterise(key, font, text); });
}

const AtlasImage* TextRenderer::EmojiTextImage(const std::string& text) {
    const std::string key = "e|" + text;
    if (const AtlasImage* cached = Cached(key)) {
        return cached->texture != nullptr ? cached : nullptr;
    }
    // Typed emoji may be any picture: they wait for the whole font, when one is coming.
    if (FontLibrary::LaterFileExpected(FontFace::Emoji)) {
        // Neither stored nor counted as deferred.
        return nullptr;
    }
    TTF_Font* font = fonts_.Get(FontFace::Emoji, FontLibrary::EMOJI_STRIKE_SIZE);
    if (font == nullptr) {
        return nullptr;
    }
    return WithinBudget([&] { return Rasterise(key, font, text); });
}

const AtlasImage* TextRenderer::EmojiImage(int index) {
    sheet_.EnsureLoaded();
    std::string_view sequence = sheet_.Sequence(index);
    if (sequence.empty()) {
        if (reportedIndices_.insert(index).second) {
            Log::Write(expectedMissing_.contains(index) ? LogLevel::Warning : LogLevel::Error,
                       Log::Join("TextRenderer: no emoji picture ", index, " (the sheet has ",
                                 sheet_.Count(), ")"));
        }
        return nullptr;
    }
    const std::string key = 'E' + std::to_string(index);
    if (const AtlasImage* cached = Cached(key)) {
        return cached->texture != nullptr ? cached : nullptr;
    }
    TTF_Font* font = fonts_.Get(FontFace::Emoji, FontLibrary::EMOJI_STRIKE_SIZE);
    if (font == nullptr) {
        return nullptr;
    }
    // A picture the first screens' cut of the font lacks waits for the whole font.
    if (FontLibrary::LaterFileExpected(FontFace::Emoji) && !MissingGlyphs(font, index).empty()) {
        return nullptr;
    }
    // Its glyphs are checked as it is made, so a picture left for a later frame is
    // reported once.
    return WithinBudget([&] {
        ReportMissingGlyphs(font, index);
        if (sheet_.IsComposed(index)) {
            return RasteriseComposed(key, font, index);
        }
        return Rasterise(key, font, std::string(sequence));
    });
}

std::vector<char32_t> TextRenderer::MissingGlyphs(TTF_Font* font, int index) const {
    std::string text(sheet_.Sequence(index));
    // The badge is drawn from the same font, so its code points are checked with the sequence's.
    text += sheet_.Badge(index);
    std::vector<char32_t> missing;
    for (const char32_t point : CodePoints(text)) {
        if (!IsSequencePart(point) && TTF_GlyphIsProvided32(font, point) == 0) {
            missing.push_back(point);
        }
    }
    return missing;
}

void TextRenderer::ReportMissingGlyphs(TTF_Font* font, int index) {
    for (const char32_t point : MissingGlyphs(font, index)) {
        // Room for "U+", up to eight hex digits and the terminator, 11 in all.
        char hex[16];
        std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(point));
        Log::Error("TextRenderer: the emoji font has no glyph for ", hex, " (picture ", index, ", ",
                   sheet_.Name(index), "): it draws blank");
    }
}

// Each of the three surfaces is freed here, so the composed one has to be distinct from base and
// badge.
const AtlasImage* TextRenderer::RasteriseComposed(const std::string& key, TTF_Font* font,
                                                  int index) {
    ++rasterisations_;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* base =
        TTF_RenderUTF8_Blended(font, std::string(sheet_.Sequence(index)).c_str(), white);
    const std::string badgeText(sheet_.Badge(index));
    SDL_Surface* badge =
        badgeText.empty() ? nullptr : TTF_RenderUTF8_Blended(font, badgeText.c_str(), white);
    SDL_Surface* composed =
        ComposeEmojiSurface(base, badge, sheet_.Tint(index), BadgeStyle{sheet_.LargeBadge(index)});
    if (composed == nullptr) {
        Log::Warning("TextRenderer: cannot compose emoji picture ", index, ": ", TTF_GetError());
    }
    const AtlasImage* stored = Store(key, composed);
    SDL_FreeSurface(composed);
    SDL_FreeSurface(badge);
    SDL_FreeSurface(base);
    return stored;
}

Rect TextRenderer::PlaceLayout(const TextLayout& layout, Vec2 origin, float scale, Color color,
                               float opacity, const ImageSink& sink) {
    // Text is rasterised at its output size instead of being stretched: font size 16 at scale 1.5
    // asks for 24.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(layout.fontSize * scale)));
    Rect covered;
    for (const TextItem& item : layout.items) {
        Rect box{origin.x + item.box.x * scale, origin.y + item.box.y * scale, item.box.w * scale,
                 item.box.h * scale};
        // Added before the picture is fetched, so the area includes pieces left for later frames.
        covered = Union(covered, box);
        // Pictures keep their own colours; only the text's fade applies to them.
        auto drawPicture = [&](const AtlasImage* image) {
            // With a text alpha of 128 and opacity 0.5, the picture's alpha is scaled by about
            // 0.25.
            if (image != nullptr && box.w > 0.0f && box.h > 0.0f) {
                sink(*image, Fitted(box, *image),
                     colors::White.WithAlphaScaled(opacity * color.a / 255.0f));
            }
        };
        if (item.kind == RichRun::Kind::Sprite) {
            drawPicture(EmojiImage(item.spriteIndex));
        } else if (item.emoji) {
            drawPicture(EmojiTextImage(item.text));
        } else if (const AtlasImage* image = TextImage(item.text, item.bold, pixelSize)) {
            // A span's colour replaces `color` whole, its alpha included, before the fade.
            sink(*image, Destination(box, *image),
                 item.color.value_or(color).WithAlphaScaled(opacity));
        }
    }
    return covered;
}

}  // namespace engine
