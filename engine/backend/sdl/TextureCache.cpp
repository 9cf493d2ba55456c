#include "engine/backend/sdl/TextureCache.h"

#include <algorithm>
#include <utility>

#include "engine/App.h"
#include "engine/backend/sdl/DecodeAhead.h"
#include "engine/backend/sdl/FewColours.h"
#include "engine/backend/sdl/FreedMemory.h"
#include "engine/backend/sdl/PictureOpacity.h"
#include "engine/backend/sdl/PictureUpload.h"
#include "engine/backend/sdl/PngFile.h"
#include "engine/backend/sdl/UniformRows.h"

namespace eng::sdl {

namespace {

// Pictures up to this many pixels are looked at for fully transparent borders; bigger ones
// (backgrounds, panels) are uploaded as they were decoded, a converted copy less.
constexpr long kTrimmedPixels = 512 * 512;

// Small pictures readied in one frame (each a decoded picture converted and placed).
constexpr int kSmallPicturesPerFrame = 4;

// The part of a picture in a texture layout (alpha in each pixel's top byte) with any alpha, and a
// ring of one pixel around it: filtering samples that ring at the part's edge. A fully
// transparent picture keeps one pixel.
SDL_Rect heldPart(SDL_Surface* picture) {
    int x0 = picture->w, y0 = picture->h, x1 = -1, y1 = -1;
    for (int y = 0; y < picture->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(picture->pixels) + size_t(y) * picture->pitch);
        int first = -1, last = -1;
        for (int x = 0; x < picture->w; ++x) {
            if ((row[x] & 0xff000000u) == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    if (x1 < 0) return SDL_Rect{0, 0, 1, 1};
    x0 = std::max(0, x0 - 1);
    y0 = std::max(0, y0 - 1);
    x1 = std::min(picture->w - 1, x1 + 1);
    y1 = std::min(picture->h - 1, y1 + 1);
    return SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

bool big(const SDL_Surface* s) {
    return static_cast<long>(s->w) * s->h > kTrimmedPixels;
}

}  // namespace

// A big picture going up in bands, with the pixels it is read from (owned).
struct TextureCache::Upload {
    std::unique_ptr<PictureUpload> upload;
    SDL_Surface* decoded = nullptr;
    Texture texture;  // what it becomes, without its texture until it is up
    ~Upload() {
        upload.reset();
        if (decoded) SDL_FreeSurface(decoded);
    }
};

TextureCache::TextureCache(SDL_Renderer* renderer, Atlas& atlas)
    : renderer_(renderer), atlas_(atlas) {}

TextureCache::~TextureCache() {
    clear();
    freeDecoded();
    for (auto& [name, c] : columns_) SDL_FreeSurface(c.pixels);
}

void TextureCache::beginFrame(uint64_t frame) {
    frame_ = frame;
    if (!firstFrame_) firstFrame_ = frame;
    freeDecoded();
}

void TextureCache::freeDecoded() {
    for (SDL_Surface* s : freeAfterFrame_) SDL_FreeSurface(s);
    freeAfterFrame_.clear();
}

// A big picture's pixels not kept are let go after the frame: giving back that many pages while
// the frame is drawn costs it about a millisecond.
void TextureCache::doneWith(const std::string& name, SDL_Surface* s) {
    if (KeptPictures::worthKeeping(s))
        kept_.keep(name, s);
    else
        freeAfterFrame_.push_back(s);
}

bool TextureCache::holds(std::string_view name) const {
    return textures_.find(name) != textures_.end() || uploads_.find(name) != uploads_.end();
}

bool TextureCache::madeWithoutItsFile(std::string_view name) const {
    return holds(name) || kept_.has(name) || columns_.find(name) != columns_.end();
}

bool TextureCache::opaque(std::string_view name) const {
    if (opaqueNames_.find(name) == opaqueNames_.end()) return false;
    // One that could not be loaded again since draws nothing.
    auto it = textures_.find(name);
    return it == textures_.end() || it->second.texture;
}

const Texture& TextureCache::get(std::string_view name) {
    auto it = textures_.find(name);
    if (it == textures_.end()) {
        if (auto up = uploads_.find(name); up != uploads_.end()) {
            Texture& t = finishUpload(up);
            t.lastUse = frame_;
            return t;
        }
        // Another picture's pixels waiting to be let go after the frame go first: a screen that
        // opens with several big pictures would hold all their decoded pixels at once. Not in
        // the very first frame, whose few pictures are decoded already: giving a background's
        // pages back there (about a millisecond) would hold back the first frame shown.
        if (frame_ != firstFrame_) freeDecoded();
        std::string key(name);
        Texture t;
        if (!fromColumns(key, t)) t = load(key, decoded(key, true), false);
        it = textures_.emplace(key, t).first;
    }
    Texture& t = it->second;
    t.lastUse = frame_;
    t.keptUntil = 0;
    followPage(t);
    return t;
}

void TextureCache::followPage(Texture& t) const {
    if (t.inAtlas) atlas_.uv(t.place).into(t);
}

SDL_Surface* TextureCache::decoded(const std::string& name, bool wait) {
    if (name.empty()) return nullptr;
    if (SDL_Surface* s = kept_.copy(name)) return s;
    if (ahead_) {
        bool coming = false;
        SDL_Surface* s = wait ? ahead_->take(name) : ahead_->takeIfDecoded(name, coming);
        if (s || coming) return s;
    }
    const std::string path = App::instance().assets().fullPath(name);
    if (path.empty()) return nullptr;
    std::string error;
    SDL_Surface* s = readPng(path, error);
    if (!s) log("picture unreadable: " + name + " (" + error + ")");
    return withFewColoursAsPalette(s);
}

// Takes `surface` (null: the picture cannot be had). A big picture with `spread` is left going
// up in uploads_ and the texture returned is empty.
Texture TextureCache::load(const std::string& name, SDL_Surface* surface, bool spread) {
    if (!surface) {
        if (!name.empty() && App::instance().assets().fullPath(name).empty())
            log("picture not found: " + name);
        return {};
    }
    Texture t;
    t.width = surface->w;
    t.height = surface->h;
    t.held = SDL_Rect{0, 0, surface->w, surface->h};
    if (big(surface) && rowsAreUniform(surface)) {
        if (SDL_Surface* columns = uniformColumns(surface)) {
            freeAfterFrame_.push_back(surface);
            SDL_FreeSurface(std::exchange(columns_[name], Columns{columns, t.width}).pixels);
            fromColumns(name, t);
            return t;
        }
    }
    if (big(surface)) {
        t.opaque = fullyOpaque(surface);
        std::unique_ptr<PictureUpload> upload = PictureUpload::start(renderer_, surface, t.held);
        if (upload && spread) {
            auto up = std::make_unique<Upload>();
            up->upload = std::move(upload);
            up->decoded = surface;
            up->texture = t;
            uploads_.insert_or_assign(name, std::move(up));
            return {};
        }
        if (upload && upload->finish()) t.texture = upload->takeTexture();
        doneWith(name, surface);
    } else {
        // The first frame's own pictures (decoded while the renderer opened) open no atlas page
        // (a page is 4 MB for the rasteriser to clear, a good part of that frame): the few
        // small ones get textures of their own, which go once idle.
        const bool firstFrames =
            frame_ == firstFrame_ && ahead_ && ahead_->askedFor(name) && atlas_.pageCount() == 0;
        t = loadSmall(surface, t, !firstFrames);
    }
    if (t.texture && t.opaque) opaqueNames_.insert_or_assign(name, true);
    if (!t.texture) {
        log("picture could not become a texture: " + name + " (" + SDL_GetError() + ")");
        return {};
    }
    return t;
}

bool TextureCache::fromColumns(const std::string& name, Texture& t) {
    auto it = columns_.find(name);
    if (it == columns_.end()) return false;
    SDL_Surface* pixels = it->second.pixels;
    t = Texture{};
    t.width = it->second.width;
    t.height = pixels->h;
    // The texture's few columns stand for the picture's whole width.
    t.held = SDL_Rect{0, 0, t.width, t.height};
    const SDL_Rect all{0, 0, pixels->w, pixels->h};
    if (auto upload = PictureUpload::start(renderer_, pixels, all); upload && upload->finish())
        t.texture = upload->takeTexture();
    else
        log("picture could not become a texture: " + name + " (" + SDL_GetError() + ")");
    return true;
}

// Small pictures keep only their part with alpha, in the atlas when it fits and `shared`.
Texture TextureCache::loadSmall(SDL_Surface* surface, Texture t, bool shared) {
    SDL_Surface* laidOut = SDL_ConvertSurfaceFormat(surface, atlas_.layout(), 0);
    SDL_FreeSurface(surface);
    if (!laidOut) return t;
    SDL_LockSurface(laidOut);
    t.held = heldPart(laidOut);
    AtlasPlace place;
    if (shared && atlas_.place(laidOut, t.held, place)) {
        t.inAtlas = true;
        t.place = place;
        followPage(t);
    } else if (auto own = PictureUpload::start(renderer_, laidOut, t.held); own && own->finish()) {
        t.texture = own->takeTexture();
    }
    SDL_UnlockSurface(laidOut);
    SDL_FreeSurface(laidOut);
    return t;
}

// Puts the rest of the picture up and moves it among the pictures held.
Texture& TextureCache::finishUpload(Uploads::iterator it) {
    const std::string name = it->first;
    Upload& up = *it->second;
    Texture t = up.texture;
    if (up.upload->finish()) {
        t.texture = up.upload->takeTexture();
        if (t.opaque) opaqueNames_.insert_or_assign(name, true);
    } else {
        log("picture could not become a texture: " + name + " (" + SDL_GetError() + ")");
        t = Texture{};
    }
    doneWith(name, up.decoded);
    up.decoded = nullptr;
    uploads_.erase(it);
    return textures_.insert_or_assign(name, t).first->second;
}

void TextureCache::ready(const std::vector<std::string>& names, uint64_t keepUntil) {
    for (const std::string& name : names) {
        if (name.empty()) continue;
        if (auto it = textures_.find(name); it != textures_.end()) {
            it->second.keptUntil = std::max(it->second.keptUntil, keepUntil);
            continue;
        }
        if (auto up = uploads_.find(name); up != uploads_.end()) {
            up->second->texture.keptUntil = std::max(up->second->texture.keptUntil, keepUntil);
            continue;
        }
        readying_.emplace_back(name, keepUntil);
    }
}

// False while its pixels are still being decoded ahead. Only big pictures are put up ahead: a
// small one is converted and placed in well under a millisecond when first drawn, and waits
// decoded till then (so the atlas holds the pieces in the order the screens draw them).
bool TextureCache::readyOne(const std::string& name) {
    if (holds(name)) return true;
    if (Texture t; fromColumns(name, t)) {
        textures_.insert_or_assign(name, t);
        return true;
    }
    SDL_Surface* s = kept_.copy(name);
    if (!s && ahead_) {
        bool coming = false;
        const long pixels = ahead_->decodedPixels(name, coming);
        if (coming) return false;
        if (pixels > 0 && pixels <= kTrimmedPixels) return true;
        s = ahead_->takeIfDecoded(name, coming);
    }
    if (!s) s = decoded(name, true);
    if (s && !big(s)) {
        textures_.insert_or_assign(name, load(name, s, false));
        return true;
    }
    Texture t = load(name, s, true);
    if (!uploads_.count(name)) textures_.insert_or_assign(name, t);
    return true;
}

void TextureCache::advanceUploads() {
    if (!uploads_.empty()) {
        auto it = uploads_.begin();
        Upload& up = *it->second;
        if (!up.upload->advance(PictureUpload::kBandRows) || up.upload->done()) finishUpload(it);
        return;
    }
    int budget = kSmallPicturesPerFrame;
    for (size_t n = readying_.size(); n > 0 && budget > 0 && uploads_.empty(); --n) {
        auto [name, until] = readying_.front();
        readying_.pop_front();
        if (frame_ > until) continue;  // asked for long ago and never shown: nothing is kept
        if (!readyOne(name)) {
            readying_.emplace_back(std::move(name), until);
            continue;
        }
        --budget;
        if (auto up = uploads_.find(name); up != uploads_.end())
            up->second->texture.keptUntil = until;
        else if (auto it = textures_.find(name); it != textures_.end())
            it->second.keptUntil = std::max(it->second.keptUntil, until);
    }
}

void TextureCache::release(Texture& t) {
    if (t.inAtlas) {
        atlas_.release(t.place);
    } else if (t.texture) {
        SDL_DestroyTexture(t.texture);
    }
    t.texture = nullptr;
}

void TextureCache::willDraw(const std::vector<std::string_view>& names) {
    // A picture readied ahead and drawn now for the first time is a new screen too, though it
    // has nothing left to load.
    bool anyNew = false;
    for (std::string_view name : names) {
        if (auto it = textures_.find(name); it != textures_.end()) {
            anyNew = anyNew || it->second.keptUntil != 0;
            it->second.lastUse = frame_;
        } else if (auto up = uploads_.find(name); up != uploads_.end()) {
            anyNew = true;
            up->second->texture.lastUse = frame_;
        } else {
            anyNew = anyNew || !name.empty();
        }
    }
    if (!anyNew) return;
    letGoOf([this](const Texture& t) {
        return !t.inAtlas && t.lastUse < frame_ && t.keptUntil < frame_;
    });
}

void TextureCache::letGoOf(const std::function<bool(const Texture&)>& unwanted) {
    bool dropped = false;
    for (auto it = textures_.begin(); it != textures_.end();) {
        Texture& t = it->second;
        const bool forget = t.texture && unwanted(t);
        if (forget) release(t);
        dropped = dropped || forget;
        it = forget ? textures_.erase(it) : std::next(it);
    }
    if (dropped) returnFreedMemory();
}

void TextureCache::dropIdle() {
    if (frame_ < lastSweep_ + 30 || frame_ <= kIdleFrames) return;
    lastSweep_ = frame_;
    const uint64_t since = frame_ - kIdleFrames;
    letGoOf([&](const Texture& t) { return t.lastUse < since && t.keptUntil < frame_; });
}

void TextureCache::clear() {
    for (auto& [name, t] : textures_) release(t);
    textures_.clear();
    uploads_.clear();
    readying_.clear();
}

}  // namespace eng::sdl
