#include "engine/render/emoji_composer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace engine {
namespace {

// Straight-alpha RGBA in 0..1, what the blending below works in.
struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr ToArgb(SDL_Surface* surface) {
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
}

std::uint32_t* Row(SDL_Surface* surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
}

Pixel Unpack(std::uint32_t argb) {
    return {((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f,
            (argb >> 24) / 255.0f};
}

std::uint32_t Pack(Pixel p) {
    auto byte = [](float v) {
        return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return (byte(p.a) << 24) | (byte(p.r) << 16) | (byte(p.g) << 8) | byte(p.b);
}

// `top` over `bottom`.
Pixel Over(Pixel top, Pixel bottom) {
    const float a = top.a + bottom.a * (1.0f - top.a);
    if (a <= 0.0f) {
        return {};
    }
    auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1.0f - top.a)) / a; };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a};
}

// Keeps each pixel's lightness and takes the tint's hue: mid grey becomes the tint itself.
void Recolour(SDL_Surface* surface, Color tint) {
    const Pixel hue{tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f, 1.0f};
    for (int y = 0; y < surface->h; ++y) {
        std::uint32_t* row = Row(surface, y);
        for (int x = 0; x < surface->w; ++x) {
            Pixel p = Unpack(row[x]);
            const float light = std::min(2.0f, (0.3f * p.r + 0.59f * p.g + 0.11f * p.b) * 2.0f);
            auto channel = [light](float h) {
                return light <= 1.0f ? h * light : h + (1.0f - h) * (light - 1.0f);
            };
            row[x] = Pack({channel(hue.r), channel(hue.g), channel(hue.b), p.a});
        }
    }
}

// The mean of the source pixels under one destination pixel of a shrunk copy (colours
// weighted by alpha, so transparent edges do not darken).
Pixel SampleArea(SDL_Surface* source, float x0, float y0, float x1, float y1) {
    Pixel sum;
    int count = 0;
    const int left = std::max(0, static_cast<int>(x0));
    const int right = std::min(source->w, static_cast<int>(std::ceil(x1)));
    const int top = std::max(0, static_cast<int>(y0));
    const int bottom = std::min(source->h, static_cast<int>(std::ceil(y1)));
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* row = Row(source, y);
        for (int x = left; x < right; ++x) {
            const Pixel p = Unpack(row[x]);
            sum.r += p.r * p.a;
            sum.g += p.g * p.a;
            sum.b += p.b * p.a;
            sum.a += p.a;
            ++count;
        }
    }
    if (count == 0 || sum.a <= 0.0f) {
        return {};
    }
    return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / count};
}

void DrawBadge(SDL_Surface* out, SDL_Surface* badge) {
    const float disc = std::floor(std::min(out->w, out->h) * EMOJI_BADGE_SHARE);
    const float radius = disc * 0.5f;
    const float cx = out->w - radius;
    const float cy = out->h - radius;
    // The badge picture fits inside the disc with a thin white ring around it.
    const float inner = disc * 0.8f;
    const float scale = std::max(badge->w, badge->h) / inner;
    const float bw = badge->w / scale;
    const float bh = badge->h / scale;
    const float bx = cx - bw * 0.5f;
    const float by = cy - bh * 0.5f;
    for (int y = static_cast<int>(cy - radius); y < out->h; ++y) {
        std::uint32_t* row = Row(out, y);
        for (int x = static_cast<int>(cx - radius); x < out->w; ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            const float coverage = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            if (coverage <= 0.0f) {
                continue;
            }
            Pixel p = Over({1.0f, 1.0f, 1.0f, coverage}, Unpack(row[x]));
            const float sx = (x - bx) * scale;
            const float sy = (y - by) * scale;
            if (sx + scale > 0.0f && sy + scale > 0.0f && sx < badge->w && sy < badge->h) {
                p = Over(SampleArea(badge, sx, sy, sx + scale, sy + scale), p);
            }
            row[x] = Pack(p);
        }
    }
}

}  // namespace

SDL_Surface* ComposeEmojiSurface(SDL_Surface* base, SDL_Surface* badge, std::optional<Color> tint) {
    if (base == nullptr) {
        return nullptr;
    }
    SurfacePtr out = ToArgb(base);
    if (!out) {
        return nullptr;
    }
    SDL_LockSurface(out.get());
    if (tint) {
        Recolour(out.get(), *tint);
    }
    if (badge != nullptr) {
        if (SurfacePtr small = ToArgb(badge)) {
            SDL_LockSurface(small.get());
            DrawBadge(out.get(), small.get());
            SDL_UnlockSurface(small.get());
        }
    }
    SDL_UnlockSurface(out.get());
    return out.release();
}

}  // namespace engine
