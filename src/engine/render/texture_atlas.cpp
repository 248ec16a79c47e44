/*
 * Packs pictures into square ARGB pages and hands back the texture and rectangle where each one
 * landed. Add looks for room on the existing pages, then makes a page, and once the page limit is
 * reached empties the one with the lowest lastUse. Reserve only does the bookkeeping of shelves,
 * while Add and Reset write the pixels. Page age comes from clock_, a counter raised on each use,
 * so pages in use must be stamped through Touch or they become the first to be emptied.
 */
#include "engine/render/texture_atlas.h"

#include <algorithm>

#include "engine/log.h"

namespace engine {

namespace {

constexpr std::size_t BYTES_PER_PIXEL = 4;
// A shelf taller than this much over a picture wastes too much height while others fit.
constexpr int SHELF_SLACK_DIVISOR = 4;

std::size_t PageBytes(int pageSize) {
    return static_cast<std::size_t>(pageSize) * static_cast<std::size_t>(pageSize) *
           BYTES_PER_PIXEL;
}

}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, std::size_t byteBudget, int pageSize)
    : renderer_(renderer), pageSize_(pageSize) {
    SDL_RendererInfo info{};
    if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0) {
        // A limit of 0 is skipped, since taking it as a size would shrink the page to nothing.
        if (info.max_texture_width > 0) {
            pageSize_ = std::min(pageSize_, info.max_texture_width);
        }
        if (info.max_texture_height > 0) {
            pageSize_ = std::min(pageSize_, info.max_texture_height);
        }
    }
    // The smallest page still holds the white block and its gap, which Reset relies on when it
    // reserves that block.
    pageSize_ = std::max(pageSize_, WHITE_BLOCK + GAP);
    // Counted from the clamped page size, and at least one page whatever the budget. A 2048 page
    // takes 16,777,216 bytes, so a budget of 64 MiB gives 4 pages and one of 10 MiB still gives 1.
    maxPages_ = std::max<std::size_t>(1, byteBudget / PageBytes(pageSize_));
}

std::size_t TextureAtlas::Bytes() const {
    return pages_.size() * PageBytes(pageSize_);
}

// Picks the lowest shelf that is tall enough without being wasteful, else opens a new shelf, else
// takes whatever shelf has room. Pictures are never freed singly: nextX and nextShelfY only grow
// until Reset.
std::optional<SDL_Point> TextureAtlas::Reserve(Page& page, int w, int h, int pageSize) {
    const int needW = w + GAP;
    const int needH = h + GAP;
    if (needW > pageSize + GAP || needH > pageSize + GAP) {
        return std::nullopt;
    }
    // Only the picture itself must fit the page width; its trailing gap may hang over the edge,
    // where there is no neighbour to keep apart.
    auto fits = [&](const Shelf& s) { return s.height >= needH && s.nextX + w <= pageSize; };
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves) {
        // A picture 19 high needs 20 with its gap, so shelves of 20 to 25 are accepted here. A
        // shelf of 40 is left for taller pictures as long as a new shelf can still be opened.
        if (fits(shelf) && shelf.height <= needH + needH / SHELF_SLACK_DIVISOR &&
            (best == nullptr || shelf.height < best->height)) {
            best = &shelf;
        }
    }
    // The new shelf is exactly as tall as this picture plus gap, and its full width is free, so
    // the width check at the top is enough.
    if (best == nullptr && page.nextShelfY + h <= pageSize) {
        page.shelves.push_back({page.nextShelfY, needH, 0});
        page.nextShelfY += needH;
        best = &page.shelves.back();
    }
    if (best == nullptr) {
        // The page is out of height: any shelf with room will do.
        for (Shelf& shelf : page.shelves) {
            if (fits(shelf) && (best == nullptr || shelf.height < best->height)) {
                best = &shelf;
            }
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    SDL_Point at{best->nextX, best->y};
    best->nextX += needW;
    return at;
}

// Forgets the page's shelves, wipes its pixels and puts the white block back. Rectangles handed
// out earlier for this page then point at other content, so their holders must have been told
// before this runs.
void TextureAtlas::Reset(Page& page) {
    page.shelves.clear();
    page.nextShelfY = 0;
    // Cleared to transparent, so the gaps around new pictures hold nothing of old ones.
    const int rows = std::min(pageSize_, 64);
    // One strip of zeros is uploaded repeatedly instead of a whole page at once: for a 2048 page
    // that is 512 KiB of memory rather than 16 MiB. The last strip is cut to the rows that remain.
    const std::vector<std::uint32_t> clear(static_cast<std::size_t>(pageSize_) * rows, 0u);
    for (int y = 0; y < pageSize_; y += rows) {
        SDL_Rect strip{0, y, pageSize_, std::min(rows, pageSize_ - y)};
        SDL_UpdateTexture(page.texture.Get(), &strip, clear.data(),
                          pageSize_ * static_cast<int>(BYTES_PER_PIXEL));
    }
    const std::vector<std::uint32_t> white(WHITE_BLOCK * WHITE_BLOCK, 0xFFFFFFFFu);
    // Reserved first on an empty page, so it lands at (0,0), and the minimum page size means a
    // spot is found.
    std::optional<SDL_Point> at = Reserve(page, WHITE_BLOCK, WHITE_BLOCK, pageSize_);
    page.white.rect = {at->x, at->y, WHITE_BLOCK, WHITE_BLOCK};
    SDL_UpdateTexture(page.texture.Get(), &page.white.rect, white.data(),
                      WHITE_BLOCK * static_cast<int>(BYTES_PER_PIXEL));
}

bool TextureAtlas::MakePage() {
    if (renderer_ == nullptr) {
        return false;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, pageSize_, pageSize_);
    if (texture == nullptr) {
        Log::Error("TextureAtlas: cannot make a ", pageSize_, "x", pageSize_,
                   " page: ", SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Pictures are drawn scaled (emoji from their native strike, text on scaled windows).
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    Page& page = pages_.emplace_back();
    page.texture = Texture(texture, pageSize_, pageSize_);
    // The rectangle stays empty here because Reset fills it in; Reset also needs page.texture to
    // be set already, as it uploads into it.
    page.white = {texture, {}, pageSize_, pageSize_, static_cast<int>(pages_.size()) - 1};
    Reset(page);
    page.lastUse = ++clock_;
    return true;
}

// Returns the page with the smallest lastUse. Add calls it only when the page limit is reached,
// and that limit is at least 1, so there is a page to return.
int TextureAtlas::PageToReuse() const {
    int oldest = 0;
    for (int i = 1; i < PageCount(); ++i) {
        if (pages_[static_cast<std::size_t>(i)].lastUse <
            pages_[static_cast<std::size_t>(oldest)].lastUse) {
            oldest = i;
        }
    }
    return oldest;
}

std::optional<AtlasImage> TextureAtlas::Add(SDL_Surface* surface) {
    // Leaves room for the white block and its gap, so a picture that passes fits a freshly reset
    // page. On a 2048 page the longest side allowed is 2043.
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0 ||
        surface->w + WHITE_BLOCK + GAP > pageSize_ || surface->h + WHITE_BLOCK + GAP > pageSize_) {
        return std::nullopt;
    }
    // The newest pages are tried first: older ones are usually full.
    std::optional<SDL_Point> at;
    int pageIndex = PageCount() - 1;
    for (; pageIndex >= 0 && !at; --pageIndex) {
        at =
            Reserve(pages_[static_cast<std::size_t>(pageIndex)], surface->w, surface->h, pageSize_);
    }
    // The loop steps down once more after a hit, before it sees that a spot was found. A hit on
    // page 2 leaves the index at 1, and this brings it back to 2.
    ++pageIndex;
    if (!at) {
        if (pages_.size() < maxPages_) {
            if (!MakePage()) {
                return std::nullopt;
            }
            pageIndex = PageCount() - 1;
        } else {
            pageIndex = PageToReuse();
            // Must come before Reset, while the old pixels are still there for whatever was
            // batched from them.
            if (beforePageReuse_) {
                beforePageReuse_(pageIndex);
            }
            Reset(pages_[static_cast<std::size_t>(pageIndex)]);
        }
        at =
            Reserve(pages_[static_cast<std::size_t>(pageIndex)], surface->w, surface->h, pageSize_);
        if (!at) {
            return std::nullopt;
        }
    }

    SDL_Surface* pixels = surface;
    // Page texels are ARGB8888 and SDL_UpdateTexture converts nothing, so other formats go through
    // a temporary copy, freed below. The caller's surface is never freed here.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (pixels == nullptr) {
            Log::Warning("TextureAtlas: cannot convert a picture: ", SDL_GetError());
            return std::nullopt;
        }
    }
    Page& page = pages_[static_cast<std::size_t>(pageIndex)];
    AtlasImage image{page.texture.Get(),
                     {at->x, at->y, surface->w, surface->h},
                     pageSize_,
                     pageSize_,
                     pageIndex};
    if (SDL_MUSTLOCK(pixels)) {
        SDL_LockSurface(pixels);
    }
    // Uses the surface's own pitch, since its rows may be padded beyond w * 4 bytes.
    SDL_UpdateTexture(image.texture, &image.rect, pixels->pixels, pixels->pitch);
    if (SDL_MUSTLOCK(pixels)) {
        SDL_UnlockSurface(pixels);
    }
    if (pixels != surface) {
        SDL_FreeSurface(pixels);
    }
    page.lastUse = ++clock_;
    return image;
}

// The pointer leads into pages_, so use it before anything can add a page. A page that already
// exists is not stamped as used.
const AtlasImage* TextureAtlas::WhiteBlock() {
    if (pages_.empty() && !MakePage()) {
        return nullptr;
    }
    return &pages_.front().white;
}

// Gives nothing for a texture that is not one of the atlas pages, such as a picture's own texture.
std::optional<AtlasImage> TextureAtlas::WhiteBlockOf(SDL_Texture* pageTexture) const {
    for (const Page& page : pages_) {
        if (page.texture.Get() == pageTexture) {
            return page.white;
        }
    }
    return std::nullopt;
}

}  // namespace engine
