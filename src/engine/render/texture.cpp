/*
 * Turns SDL surfaces into textures ready for blended, scaled drawing. Load and WhitePixel each
 * make a temporary surface, hand it to FromSurface for the upload and free it themselves, so the
 * usual blend and filter settings are made in one place. A failed step comes back as an empty
 * Texture, which callers detect with IsValid().
 */
#include "engine/render/texture.h"

#include <SDL2/SDL_image.h>

#include "engine/log.h"

namespace engine {

Texture::Texture(SDL_Texture* texture, int width, int height)
    : texture_(texture), width_(width), height_(height) {}

Texture Texture::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (renderer == nullptr || surface == nullptr) {
        return {};
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture == nullptr) {
        Log::Error("Texture: cannot upload a ", surface->w, "x", surface->h,
                   " picture: ", SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Pictures are drawn scaled (emoji from their native strike, text on scaled windows).
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return Texture(texture, surface->w, surface->h);
}

Texture Texture::WhitePixel(SDL_Renderer* renderer) {
    SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (pixel == nullptr) {
        return {};
    }
    SDL_FillRect(pixel, nullptr, 0xFFFFFFFFu);
    Texture texture = FromSurface(renderer, pixel);
    SDL_FreeSurface(pixel);
    if (texture.IsValid()) {
        // Replaces the linear filter set by FromSurface: a single texel has no neighbour to mix
        // with.
        SDL_SetTextureScaleMode(texture.Get(), SDL_ScaleModeNearest);
    }
    return texture;
}

Texture Texture::Load(SDL_Renderer* renderer, const std::filesystem::path& path) {
    SDL_Surface* surface = IMG_Load(path.string().c_str());
    if (surface == nullptr) {
        Log::Error("Texture: cannot read ", path.string(), ": ", IMG_GetError());
        return {};
    }
    Texture texture = FromSurface(renderer, surface);
    // The upload copied the pixels, so the surface is freed whether or not a texture came out of
    // it.
    SDL_FreeSurface(surface);
    return texture;
}

}  // namespace engine
