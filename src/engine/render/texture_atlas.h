#pragma once

#include <SDL2/SDL_render.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// Where a picture lives: a texture and the picture's pixels in it.
struct AtlasImage {
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{};       // the picture's pixels inside the texture
    int textureWidth = 1;  // of the whole texture, for texture coordinates
    int textureHeight = 1;
    int page = -1;  // the atlas page; -1 for a texture of its own

    int Width() const { return rect.w; }
    int Height() const { return rect.h; }
    // Texture coordinates (0..1 over the texture) of a point of the picture's own box,
    // (0,0) its top-left corner and (1,1) its bottom-right.
    SDL_FPoint Uv(float u, float v) const {
        return {(static_cast<float>(rect.x) + u * static_cast<float>(rect.w)) /
                    static_cast<float>(textureWidth),
                (static_cast<float>(rect.y) + v * static_cast<float>(rect.h)) /
                    static_cast<float>(textureHeight)};
    }
};

// Packs many small pictures (text runs, emoji) into a few large textures, so a frame of
// them goes out in a few geometry calls instead of one copy each. Pictures are laid out
// on shelves with a transparent gap between them (scaled drawing samples no neighbour).
// Every page keeps a white block in its corner: flat shapes sample it, which lets them
// share a batch with the text drawn over them. Pages are added up to a byte budget; past
// it the page used longest ago is emptied and reused.
class TextureAtlas {
  public:
    static constexpr int DEFAULT_PAGE_SIZE = 2048;
    static constexpr int GAP = 1;          // transparent pixels between pictures
    static constexpr int WHITE_BLOCK = 4;  // side of the white corner block

    TextureAtlas(SDL_Renderer* renderer, std::size_t byteBudget, int pageSize = DEFAULT_PAGE_SIZE);

    // Runs before a page is emptied for reuse, with its index: whatever still points
    // into that page (cached entries, batched vertices) must go.
    void SetBeforePageReuse(std::function<void(int page)> callback) {
        beforePageReuse_ = std::move(callback);
    }

    // Copies a picture into a page. Nothing when it does not fit a page (or the page
    // cannot be made); the caller then gives it a texture of its own.
    std::optional<AtlasImage> Add(SDL_Surface* surface);
    // Marks a page as used now (pages used longest ago are reused first).
    void Touch(int page) { pages_[static_cast<std::size_t>(page)].lastUse = ++clock_; }

    // A page to draw flat shapes from (made if there is none yet); null when no texture
    // can be made.
    const AtlasImage* WhiteBlock();
    // The white block of a given page, for shapes batched with that page.
    std::optional<AtlasImage> WhiteBlockOf(SDL_Texture* pageTexture) const;

    int PageSize() const { return pageSize_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    std::size_t Bytes() const;

  private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int nextX = 0;
    };
    struct Page {
        Texture texture;
        std::vector<Shelf> shelves;
        int nextShelfY = 0;
        std::uint64_t lastUse = 0;
        AtlasImage white;
    };

    // A free spot of w x h (gap included) on the page, or nothing.
    static std::optional<SDL_Point> Reserve(Page& page, int w, int h, int pageSize);
    bool MakePage();
    void Reset(Page& page);
    int PageToReuse() const;

    SDL_Renderer* renderer_;
    int pageSize_;
    std::size_t maxPages_;
    std::vector<Page> pages_;
    std::uint64_t clock_ = 0;
    std::function<void(int)> beforePageReuse_;
};

}  // namespace engine
