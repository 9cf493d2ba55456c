/*
 * Packs pictures into shared textures and works out where each one lies. place() converts a
 * picture if need be, looks for a shelf with room in the open pages and opens another page when
 * there is none, then uploads the pixels with their border and fills in an AtlasPlace. The caller
 * keeps that place, turns it into texture coordinates with uv() and hands it back through
 * release(). Counts of pieces per shelf and per page decide when rows and pages are free, and page
 * ids tell a live place from a stale one.
 */
#include "engine/backend/sdl/Atlas.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/backend/sdl/TextureLayout.h"

namespace eng::sdl {

namespace {

// The part with a border of its own edge pixels, one pixel wide.
std::vector<uint32_t> withBorder(SDL_Surface* s, const SDL_Rect& part) {
    // Rows -1 and h are clamped to rows 0 and h - 1, so a 3 x 2 part gives 5 x 4 pixels, corners
    // repeated too. Needs a part of at least one pixel and four bytes a pixel.
    const int w = part.w, h = part.h, bw = w + 2;
    std::vector<uint32_t> out(size_t(bw) * (h + 2));
    for (int y = -1; y <= h; ++y) {
        const int sy = part.y + std::clamp(y, 0, h - 1);
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            size_t(sy) * s->pitch) +
                          part.x;
        uint32_t* dst = &out[size_t(y + 1) * bw];
        dst[0] = row[0];
        std::memcpy(dst + 1, row, size_t(w) * 4);
        dst[w + 1] = row[w - 1];
    }
    return out;
}

// A shelf this much taller than a piece would waste more than it saves in opening another.
bool closeInHeight(int shelfHeight, int h) {
    // For h = 20, shelves of 20 to 30 rows will do; for h = 6 the minimum slack of 4 applies, so 6
    // to 10 rows will do.
    return shelfHeight >= h && shelfHeight <= h + std::max(4, h / 2);
}

// The shortest page texture: 256 KB at 1024 px across.
constexpr int kLeastRows = 64;

}  // namespace

Atlas::Atlas(SDL_Renderer* renderer, int pageSize)
    : renderer_(renderer),
      pageSize_(pageSize),
      layout_(textureLayoutFor(renderer)),
      copy_(renderer) {}

int Atlas::pageSizeFor(SDL_Renderer* r) {
    SDL_RendererInfo info;
    int size = 1024;
    if (SDL_GetRendererInfo(r, &info) == 0) {
        if (info.max_texture_width > 0) size = std::min(size, info.max_texture_width);
        if (info.max_texture_height > 0) size = std::min(size, info.max_texture_height);
    }
    return size;
}

Atlas::~Atlas() {
    clear();
}

size_t Atlas::pageCount() const {
    return static_cast<size_t>(std::count_if(pages_.begin(), pages_.end(),
                                             [](const Page& p) { return p.texture != nullptr; }));
}

void Atlas::clear() {
    for (Page& p : pages_)
        if (p.texture) SDL_DestroyTexture(p.texture);
    // lastId_ is not reset, so places handed out before stay stale even when a new page takes
    // their index.
    pages_.clear();
}

long Atlas::textureRows() const {
    long rows = 0;
    for (const Page& p : pages_)
        if (p.texture) rows += p.height;
    return rows;
}

int Atlas::heightFor(int rows) const {
    // Growing needs the copy, so without it a page starts at full height. Otherwise 130 rows go
    // through 64 and 128 to 256, capped at the page size.
    if (!copy_.available()) return pageSize_;
    int h = kLeastRows;
    while (h < rows && h < pageSize_) h *= 2;
    return std::min(h, pageSize_);
}

SDL_Texture* Atlas::newTexture(int height) const {
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, layout_, SDL_TEXTUREACCESS_STATIC, pageSize_, height);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

bool Atlas::resize(Page& p, int height) {
    if (height == p.height) return true;
    SDL_Texture* t = newTexture(height);
    if (!t) return false;
    // Only the rows both textures have are copied. The old texture is destroyed after the copy has
    // worked, so a failure leaves the page whole.
    if (!copy_.copy(p.texture, t, pageSize_, std::min(height, p.height))) {
        SDL_DestroyTexture(t);
        return false;
    }
    SDL_DestroyTexture(p.texture);
    p.texture = t;
    p.height = height;
    return true;
}

void Atlas::shrinkToShelves(Page& p) {
    const int bottom = p.shelves.empty() ? 0 : p.shelves.back().y + p.shelves.back().height;
    const int height = heightFor(bottom);
    if (height < p.height) resize(p, height);
}

AtlasUv Atlas::uv(const AtlasPlace& place) const {
    if (place.pageIndex >= pages_.size()) return {};
    const Page& p = pages_[place.pageIndex];
    // Slots are reused, so the id must match as well as the index.
    if (!p.texture || p.id != place.page) return {};
    // Rows are divided by the present height: row 32 is 0.5 in a 64-row texture and 0.25 once the
    // page has grown to 128.
    const float w = static_cast<float>(pageSize_), h = static_cast<float>(p.height);
    return {p.texture, place.rect.x / w, place.rect.y / h, place.rect.w / w, place.rect.h / h};
}

bool Atlas::openPage(size_t& index, int rows) {
    SDL_Texture* t = newTexture(heightFor(rows));
    if (!t) return false;
    auto freed = std::find_if(pages_.begin(), pages_.end(),
                              [](const Page& p) { return p.texture == nullptr; });
    // A freed slot is taken before the list grows. Freed slots are left in the list because places
    // refer to pages by index.
    if (freed == pages_.end()) freed = pages_.insert(pages_.end(), Page{});
    *freed = Page{};
    freed->texture = t;
    freed->height = heightFor(rows);
    freed->id = ++lastId_;
    index = static_cast<size_t>(freed - pages_.begin());
    return true;
}

int Atlas::shelfFor(Page& p, int w, int h) const {
    std::vector<Shelf>& shelves = p.shelves;
    for (size_t i = 0; i < shelves.size(); ++i) {
        const Shelf& s = shelves[i];
        if (s.pieces > 0 && closeInHeight(s.height, h) && s.x + w <= pageSize_)
            return static_cast<int>(i);
    }
    // Rows let go by earlier pieces, cut down to the height needed.
    for (size_t i = 0; i < shelves.size(); ++i) {
        Shelf& s = shelves[i];
        if (s.pieces > 0 || s.height < h) continue;
        if (!closeInHeight(s.height, h)) {
            const Shelf rest{s.y + h, s.height - h, 0, 0};
            s.height = h;
            // The insert may move the shelves in memory, so s is not used after it and the shelf
            // is reached by index. A free shelf of 60 rows asked for 20 becomes one of 20 with a
            // free one of 40 below it.
            shelves.insert(shelves.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest);
        }
        shelves[i].x = 0;
        return static_cast<int>(i);
    }
    const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    // The limit is the full page size, not the texture's present height; placeAsIs() grows the
    // texture afterwards.
    if (y + h > pageSize_) return -1;
    shelves.push_back(Shelf{y, h, 0, 0});
    return static_cast<int>(shelves.size()) - 1;
}

bool Atlas::place(SDL_Surface* picture, const SDL_Rect& part, AtlasPlace& out) {
    if (!picture || picture->format->format == layout_) return placeAsIs(picture, part, out);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(picture, layout_, 0);
    const bool placed = converted && placeAsIs(converted, part, out);
    if (converted) SDL_FreeSurface(converted);
    return placed;
}

bool Atlas::placeAsIs(SDL_Surface* picture, const SDL_Rect& part, AtlasPlace& out) {
    if (!picture) return false;
    if (part.w <= 0 || part.h <= 0 || part.w > maxSide() || part.h > maxSide()) return false;
    if (part.x < 0 || part.y < 0 || part.x + part.w > picture->w || part.y + part.h > picture->h)
        return false;
    const int w = part.w + 2, h = part.h + 2;
    size_t pageIndex = 0;
    int shelf = -1;
    for (size_t i = 0; i < pages_.size() && shelf < 0; ++i) {
        if (!pages_[i].texture) continue;
        shelf = shelfFor(pages_[i], w, h);
        pageIndex = i;
    }
    if (shelf < 0) {
        if (!openPage(pageIndex, h)) return false;
        shelf = shelfFor(pages_[pageIndex], w, h);
        if (shelf < 0) return false;
    }
    Page& page = pages_[pageIndex];
    Shelf& s = page.shelves[static_cast<size_t>(shelf)];
    if (s.y + h > page.height && !resize(page, heightFor(s.y + h))) return false;
    SDL_LockSurface(picture);
    std::vector<uint32_t> pixels = withBorder(picture, part);
    SDL_UnlockSurface(picture);
    const SDL_Rect dst{s.x, s.y, w, h};
    if (SDL_UpdateTexture(page.texture, &dst, pixels.data(), w * 4) != 0) {
        // Pieces are counted only after a successful upload, so a page opened just for this one
        // still has none and is freed again.
        if (page.pieces == 0) {
            SDL_DestroyTexture(page.texture);
            page = Page{};
        }
        return false;
    }
    out.page = page.id;
    out.rect = SDL_Rect{s.x + 1, s.y + 1, part.w, part.h};
    out.pageIndex = pageIndex;
    out.shelfY = s.y;
    s.x += w;
    ++s.pieces;
    ++page.pieces;
    return true;
}

void Atlas::release(const AtlasPlace& place) {
    if (place.pageIndex >= pages_.size()) return;
    Page& page = pages_[place.pageIndex];
    if (!page.texture || page.id != place.page) return;
    auto& shelves = page.shelves;
    // A shelf keeps its y while it holds pieces, so y identifies it. Only counts are kept, not
    // single pieces, so each place must be released just once.
    auto s = std::find_if(shelves.begin(), shelves.end(),
                          [&](const Shelf& x) { return x.y == place.shelfY && x.pieces > 0; });
    if (s != shelves.end()) {
        --page.pieces;
        if (--s->pieces == 0) {
            s->x = 0;
            // Free rows next to each other become one, and free rows at the bottom none.
            if (s + 1 != shelves.end() && (s + 1)->pieces == 0) {
                s->height += (s + 1)->height;
                s = std::prev(shelves.erase(s + 1));
            }
            // Done after the merge with the shelf below, so free shelves of 20, 30 and 10 rows,
            // the middle one just emptied, end as one of 60 at the topmost y.
            if (s != shelves.begin() && (s - 1)->pieces == 0) {
                (s - 1)->height += s->height;
                shelves.erase(s);
            }
            while (!shelves.empty() && shelves.back().pieces == 0) shelves.pop_back();
        }
    }
    if (page.pieces > 0) {
        shrinkToShelves(page);
        return;
    }
    SDL_DestroyTexture(page.texture);
    page = Page{};
}

}  // namespace eng::sdl
