#pragma once

#include <SDL2/SDL_render.h>

#include <filesystem>
#include <memory>

namespace engine {

// Owns one SDL texture. Move-only; the texture goes when the object does.
class Texture {
  public:
    Texture() = default;
    Texture(SDL_Texture* texture, int width, int height);

    // Uploads a surface (the surface stays the caller's). Empty on failure, with a log line.
    static Texture FromSurface(SDL_Renderer* renderer, SDL_Surface* surface);
    // PNG or any format SDL_image reads. Empty on failure, with a log line.
    static Texture Load(SDL_Renderer* renderer, const std::filesystem::path& path);
    // A single opaque white pixel, blended: tinted by vertex colours it draws flat shapes.
    static Texture WhitePixel(SDL_Renderer* renderer);

    bool IsValid() const { return texture_ != nullptr; }
    SDL_Texture* Get() const { return texture_.get(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    std::size_t Bytes() const { return static_cast<std::size_t>(width_) * height_ * 4; }

  private:
    struct Deleter {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    std::unique_ptr<SDL_Texture, Deleter> texture_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
