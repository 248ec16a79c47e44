#pragma once

#include <SDL2/SDL_surface.h>

#include <cstdint>
#include <memory>

namespace engine {

// Straight-alpha RGBA in 0..1, what software blending of emoji pictures works in.
struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A new ARGB8888 copy (null when it cannot be made).
SurfacePtr ToArgb(SDL_Surface* surface);

// Row y of an ARGB8888 surface.
std::uint32_t* Row(SDL_Surface* surface, int y);

Pixel Unpack(std::uint32_t argb);
std::uint32_t Pack(Pixel p);

// `top` over `bottom`.
Pixel Over(Pixel top, Pixel bottom);

// The mean of the source pixels in [x0, x1) x [y0, y1) (colours weighted by alpha, so
// transparent edges do not darken), as one pixel of a shrunk copy.
Pixel SampleArea(SDL_Surface* source, float x0, float y0, float x1, float y1);

// An ARGB8888 copy of `source` shrunk (or grown) to width x height by area sampling;
// null when it cannot be made.
SurfacePtr ResizeSurface(SDL_Surface* source, int width, int height);

}  // namespace engine
