/*
 * Builds a composed emoji picture in software, pixel by pixel, on an ARGB surface made from the
 * base. The tint goes on first and the badge second, so the badge keeps its own colours. DrawBadge
 * works out the disc's geometry from the picture's smaller side, then layers outline colour, disc
 * colour and badge picture over each pixel it touches. The size of the badge picture can also be
 * asked for without composing anything.
 */
#include "engine/render/emoji_composer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/badge_contrast.h"
#include "engine/render/surface_pixels.h"

namespace engine {
namespace {

// Keeps each pixel's lightness and takes the tint's hue: mid grey becomes the tint itself.
void Recolour(SDL_Surface* surface, Color tint) {
    const Pixel hue{tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f, 1.0f};
    for (int y = 0; y < surface->h; ++y) {
        std::uint32_t* row = Row(surface, y);
        for (int x = 0; x < surface->w; ++x) {
            Pixel p = Unpack(row[x]);
            // Doubled lightness puts mid grey at 1. Below that the tint is scaled towards black,
            // above it mixed towards white: grey 0.25 gives half the tint, grey 0.75 gives 1.5 and
            // so a tint halfway to white. The cap at 2 stops the mix at white.
            const float light = std::min(2.0f, (0.3f * p.r + 0.59f * p.g + 0.11f * p.b) * 2.0f);
            auto channel = [light](float h) {
                return light <= 1.0f ? h * light : h + (1.0f - h) * (light - 1.0f);
            };
            row[x] = Pack({channel(hue.r), channel(hue.g), channel(hue.b), p.a});
        }
    }
}

Pixel ToPixel(Color color, float alpha) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, alpha};
}

void DrawBadge(SDL_Surface* out, SDL_Surface* badge, BadgeStyle style) {
    const float share = style.large ? EMOJI_LARGE_BADGE_SHARE : EMOJI_BADGE_SHARE;
    // Rounded down to whole pixels: a 128 pixel picture with the normal share gives 71, so the
    // radius is 35.5 and the centre lies 35.5 in from the right and bottom edges, which the disc
    // touches.
    const float disc = std::floor(std::min(out->w, out->h) * share);
    const float radius = disc * 0.5f;
    const float outline = std::max(1.0f, disc * EMOJI_BADGE_OUTLINE);
    const float cx = out->w - radius;
    const float cy = out->h - radius;
    const Color discColor = BadgeDiscFor(badge);
    const Color ringColor = discColor == BADGE_DISC_DARK ? BADGE_DISC_LIGHT : BADGE_DISC_DARK;
    // The badge picture fits inside the disc with a ring of disc colour around it.
    const float inner = disc * EMOJI_BADGE_FILL;
    // Badge pixels per output pixel. Taking the longer side keeps the badge's proportions and fits
    // it inside `inner`: a 128 pixel badge in 56.8 pixels gives about 2.25.
    const float scale = std::max(badge->w, badge->h) / inner;
    const float bw = badge->w / scale;
    const float bh = badge->h / scale;
    const float bx = cx - bw * 0.5f;
    const float by = cy - bh * 0.5f;
    // The disc is smaller than either side of the picture, so neither loop starts below zero.
    for (int y = static_cast<int>(cy - radius); y < out->h; ++y) {
        std::uint32_t* row = Row(out, y);
        for (int x = static_cast<int>(cx - radius); x < out->w; ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // Measured from the pixel's centre, this fades over one pixel: full at half a pixel
            // inside the radius, nothing at half a pixel outside.
            const float coverage = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            if (coverage <= 0.0f) {
                continue;
            }
            // Inside the outline the disc's own colour, blended softly across the edge.
            const float inside = std::clamp(radius - outline - d + 0.5f, 0.0f, 1.0f);
            Pixel p = Over(ToPixel(ringColor, coverage), Unpack(row[x]));
            p = Over(ToPixel(discColor, inside), p);
            const float sx = (x - bx) * scale;
            const float sy = (y - by) * scale;
            // Each output pixel covers a `scale` wide square of the badge; squares that only
            // partly overlap the badge are sampled too, which keeps its edges.
            if (sx + scale > 0.0f && sy + scale > 0.0f && sx < badge->w && sy < badge->h) {
                p = Over(SampleArea(badge, sx, sy, sx + scale, sy + scale), p);
            }
            row[x] = Pack(p);
        }
    }
}

}  // namespace

float BadgePictureSize(float pictureSize, BadgeStyle style) {
    // DrawBadge rounds the disc down first, so the two can differ by a fraction: 128 gives about
    // 57.3 here and 56.8 there.
    return pictureSize * (style.large ? EMOJI_LARGE_BADGE_SHARE : EMOJI_BADGE_SHARE) *
           EMOJI_BADGE_FILL;
}

SDL_Surface* ComposeEmojiSurface(SDL_Surface* base, SDL_Surface* badge, std::optional<Color> tint,
                                 BadgeStyle style) {
    if (base == nullptr) {
        return nullptr;
    }
    SurfacePtr out = ToArgb(base);
    if (!out) {
        return nullptr;
    }
    // SDL asks for a lock around direct access to the pixels of some surfaces.
    SDL_LockSurface(out.get());
    if (tint) {
        Recolour(out.get(), *tint);
    }
    if (badge != nullptr) {
        // A badge that cannot be converted is left out, and the picture is still returned.
        if (SurfacePtr small = ToArgb(badge)) {
            SDL_LockSurface(small.get());
            DrawBadge(out.get(), small.get(), style);
            SDL_UnlockSurface(small.get());
        }
    }
    SDL_UnlockSurface(out.get());
    // Ownership passes to the caller here; the early returns above leave nothing to free.
    return out.release();
}

}  // namespace engine
