/*
 * Works on 32-bit ARGB surfaces as floating-point pixels: Unpack and Pack convert between the two,
 * Over blends one pixel onto another, and ResizeSurface averages, for each output pixel, the
 * source area it covers. Colours are stored without alpha multiplied in, so averaging and blending
 * weight them by alpha and divide it out at the end. SampleArea reads raw 32-bit values through
 * Row, so its surface must already be ARGB.
 */
#include "engine/render/surface_pixels.h"

#include <algorithm>
#include <cmath>

namespace engine {

SurfacePtr ToArgb(SDL_Surface* surface) {
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
}

std::uint32_t* Row(SDL_Surface* surface, int y) {
    // The pitch is in bytes and may include padding, so the offset is added before the cast to
    // 32-bit pixels.
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
}

Pixel Unpack(std::uint32_t argb) {
    return {((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f,
            (argb >> 24) / 255.0f};
}

std::uint32_t Pack(Pixel p) {
    auto byte = [](float v) {
        // Adding a half rounds to nearest: 0.5 becomes 128, where plain truncation would give 127.
        return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return (byte(p.a) << 24) | (byte(p.r) << 16) | (byte(p.g) << 8) | byte(p.b);
}

Pixel Over(Pixel top, Pixel bottom) {
    const float a = top.a + bottom.a * (1.0f - top.a);
    if (a <= 0.0f) {
        return {};
    }
    // Half-transparent white over opaque black: a is 1 and each channel 0.5.
    auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1.0f - top.a)) / a; };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a};
}

Pixel SampleArea(SDL_Surface* source, float x0, float y0, float x1, float y1) {
    Pixel sum;
    int count = 0;
    // Bounds widen to whole pixels and partly covered ones count fully: 1.5 to 3 reads pixels 1
    // and 2.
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
    // An opaque red and a clear pixel average to full red at alpha 0.5, not to a darker red.
    return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / count};
}

SurfacePtr ResizeSurface(SDL_Surface* source, int width, int height) {
    if (source == nullptr || width <= 0 || height <= 0) {
        return nullptr;
    }
    SurfacePtr in = ToArgb(source);
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!in || !out) {
        return nullptr;
    }
    SDL_LockSurface(in.get());
    SDL_LockSurface(out.get());
    // Source pixels per output pixel: from 100 wide to 25, sx is 4 and output pixel 1 covers 4 to
    // 8.
    const float sx = static_cast<float>(in->w) / width;
    const float sy = static_cast<float>(in->h) / height;
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = Row(out.get(), y);
        for (int x = 0; x < width; ++x) {
            row[x] = Pack(SampleArea(in.get(), x * sx, y * sy, (x + 1) * sx, (y + 1) * sy));
        }
    }
    SDL_UnlockSurface(out.get());
    SDL_UnlockSurface(in.get());
    return out;
}

}  // namespace engine
