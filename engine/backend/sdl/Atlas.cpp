#include "engine/backend/sdl/Atlas.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace eng::sdl {

namespace {

// The part with a border of its own edge pixels, one pixel wide.
std::vector<uint32_t> withBorder(SDL_Surface* s, const SDL_Rect& part) {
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
    return shelfHeight >= h && shelfHeight <= h + std::max(4, h / 2);
}

}  // namespace

int Atlas::pageSizeFor(SDL_Renderer* r) {
    SDL_RendererInfo info;
    int size = 1024;
    if (SDL_GetRendererInfo(r, &info) == 0) {
        // SDL's software renderer crashes drawing the game's frames from pages that big.
        if (info.flags & SDL_RENDERER_SOFTWARE) size = 512;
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
    pages_.clear();
}

bool Atlas::openPage(size_t& index) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, pageSize_, pageSize_);
    if (!t) return false;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    auto freed = std::find_if(pages_.begin(), pages_.end(),
                              [](const Page& p) { return p.texture == nullptr; });
    if (freed == pages_.end()) freed = pages_.insert(pages_.end(), Page{});
    *freed = Page{};
    freed->texture = t;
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
            shelves.insert(shelves.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest);
        }
        shelves[i].x = 0;
        return static_cast<int>(i);
    }
    const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (y + h > pageSize_) return -1;
    shelves.push_back(Shelf{y, h, 0, 0});
    return static_cast<int>(shelves.size()) - 1;
}

bool Atlas::place(SDL_Surface* argb, const SDL_Rect& part, AtlasPlace& out) {
    if (!argb || argb->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    if (part.w <= 0 || part.h <= 0 || part.w > maxSide() || part.h > maxSide()) return false;
    if (part.x < 0 || part.y < 0 || part.x + part.w > argb->w || part.y + part.h > argb->h)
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
        if (!openPage(pageIndex)) return false;
        shelf = shelfFor(pages_[pageIndex], w, h);
        if (shelf < 0) return false;
    }
    Page& page = pages_[pageIndex];
    Shelf& s = page.shelves[static_cast<size_t>(shelf)];
    SDL_LockSurface(argb);
    std::vector<uint32_t> pixels = withBorder(argb, part);
    SDL_UnlockSurface(argb);
    const SDL_Rect dst{s.x, s.y, w, h};
    if (SDL_UpdateTexture(page.texture, &dst, pixels.data(), w * 4) != 0) {
        if (page.pieces == 0) {
            SDL_DestroyTexture(page.texture);
            page = Page{};
        }
        return false;
    }
    out.page = page.texture;
    out.rect = SDL_Rect{s.x + 1, s.y + 1, part.w, part.h};
    out.pageSize = pageSize_;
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
    if (!page.texture || page.texture != place.page) return;
    auto& shelves = page.shelves;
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
            if (s != shelves.begin() && (s - 1)->pieces == 0) {
                (s - 1)->height += s->height;
                shelves.erase(s);
            }
            while (!shelves.empty() && shelves.back().pieces == 0) shelves.pop_back();
        }
    }
    if (page.pieces > 0) return;
    SDL_DestroyTexture(page.texture);
    page = Page{};
}

}  // namespace eng::sdl
