#include "engine/backend/sdl/Atlas.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace eng::sdl {

namespace {

// The picture with a border of its own edge pixels, one pixel wide.
std::vector<uint32_t> withBorder(SDL_Surface* s) {
    const int w = s->w, h = s->h, bw = w + 2;
    std::vector<uint32_t> out(size_t(bw) * (h + 2));
    for (int y = -1; y <= h; ++y) {
        const int sy = std::clamp(y, 0, h - 1);
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            size_t(sy) * s->pitch);
        uint32_t* dst = &out[size_t(y + 1) * bw];
        dst[0] = row[0];
        std::memcpy(dst + 1, row, size_t(w) * 4);
        dst[w + 1] = row[w - 1];
    }
    return out;
}

}  // namespace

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

void Atlas::use(size_t pageIndex, uint64_t frame) {
    if (pageIndex < pages_.size()) pages_[pageIndex].lastUse = frame;
}

void Atlas::dropIdle(uint64_t frame, std::vector<SDL_Texture*>& dropped) {
    for (size_t i = 0; i + 1 < pages_.size(); ++i) {
        Page& p = pages_[i];
        if (!p.texture || p.lastUse >= frame) continue;
        dropped.push_back(p.texture);
        SDL_DestroyTexture(p.texture);
        p.texture = nullptr;
    }
}

void Atlas::clear() {
    for (Page& p : pages_)
        if (p.texture) SDL_DestroyTexture(p.texture);
    pages_.clear();
}

bool Atlas::newPage() {
    if (maxPages_ > 0 && pageCount() >= maxPages_) return false;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, pageSize_, pageSize_);
    if (!t) return false;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    Page page;
    page.texture = t;
    pages_.push_back(page);
    return true;
}

bool Atlas::place(SDL_Surface* argb, AtlasPlace& out) {
    if (!argb || argb->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    const int w = argb->w + 2, h = argb->h + 2;
    if (argb->w <= 0 || argb->h <= 0 || argb->w > maxSide() || argb->h > maxSide()) return false;
    if (pages_.empty() && !newPage()) return false;
    Page* p = &pages_.back();
    if (p->x + w > pageSize_) {
        p->y += p->shelfHeight;
        p->x = 0;
        p->shelfHeight = 0;
    }
    if (p->y + h > pageSize_) {
        if (!newPage()) return false;
        p = &pages_.back();
    }
    SDL_LockSurface(argb);
    std::vector<uint32_t> pixels = withBorder(argb);
    SDL_UnlockSurface(argb);
    const SDL_Rect dst{p->x, p->y, w, h};
    if (SDL_UpdateTexture(p->texture, &dst, pixels.data(), w * 4) != 0) return false;
    out.page = p->texture;
    out.rect = SDL_Rect{p->x + 1, p->y + 1, argb->w, argb->h};
    out.pageSize = pageSize_;
    out.pageIndex = pages_.size() - 1;
    p->x += w;
    p->shelfHeight = std::max(p->shelfHeight, h);
    return true;
}

}  // namespace eng::sdl
