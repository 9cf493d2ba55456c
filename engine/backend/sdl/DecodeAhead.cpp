/*
 * Reads and decodes pictures on a helper thread before they are drawn. add() queues names and
 * starts the thread when none is running; work() takes them from queued through decoding to done;
 * take() and takeIfDecoded() hand the surface to the caller, who then owns it. One mutex guards
 * the items, the queue and the byte count, and work() lets go of it while it decodes. Pictures
 * nobody took are freed by dropAskedUntil() or, at the end, by dropRest().
 */
#include "engine/backend/sdl/DecodeAhead.h"

#include <algorithm>

#include <SDL.h>

#include "engine/Services.h"
#include "engine/backend/sdl/FewColours.h"
#include "engine/backend/sdl/PngFile.h"

namespace eng::sdl {

namespace {

// `layout`: 0 for the picture as decoded.
SDL_Surface* decode(const std::string& path, uint32_t layout) {
    std::string error;  // the frame that draws it reads it again and says what went wrong
    SDL_Surface* raw = readPng(path, error);
    if (layout == 0) return withFewColoursAsPalette(raw);
    if (!raw || raw->format->format == layout) return raw;
    // The layout of the textures, so the frame that uploads it copies only.
    SDL_Surface* laidOut = SDL_ConvertSurfaceFormat(raw, layout, 0);
    SDL_FreeSurface(raw);
    return laidOut;
}

size_t bytesOf(const SDL_Surface* s) {
    return s ? static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h) : 0;
}

}  // namespace

DecodeAhead::~DecodeAhead() {
    dropRest();
}

void DecodeAhead::add(const Assets& assets, const std::vector<std::string>& names, bool forTexture,
                      uint64_t until) {
    std::unique_lock lock(mutex_);
    if (stopping_) return;
    for (const std::string& name : names) {
        // Asked again once taken: its texture has gone since, and it is wanted again.
        seen_.emplace(name, true);
        if (auto it = items_.find(name); it != items_.end()) {
            // The later frame holds: an item asked for until 100 and then until 60 stays until
            // 100.
            it->second.until = std::max(it->second.until, until);
            continue;
        }
        std::string path = assets.fullPath(name);
        if (path.empty()) continue;
        items_[name] = Entry{std::move(path), forTexture, State::Queued, nullptr, until};
        queue_.push_back(name);
    }
    // A running worker checks the queue under this same lock before it lowers running_, so it
    // finds the new names itself.
    if (queue_.empty() || running_) return;
#ifdef __EMSCRIPTEN__
    // A page's build has no threads: its pictures are decoded when first drawn.
    queue_.clear();
    items_.clear();
#else
    lock.unlock();
    if (worker_.joinable()) worker_.join();  // a worker that ran out of work
    lock.lock();
    running_ = true;
    worker_ = std::thread([this] { work(); });
#endif
}

void DecodeAhead::work() {
    std::unique_lock lock(mutex_);
    while (!stopping_ && !queue_.empty()) {
        const std::string name = queue_.front();
        queue_.pop_front();
        auto it = items_.find(name);
        // take() and dropAskedUntil() remove items but leave their names in the queue, and a name
        // can be queued twice; such leftovers are passed over.
        if (it == items_.end() || it->second.state != State::Queued) continue;
        // Checked before decoding, so the total may pass the limit by one picture. Beyond it the
        // request is dropped, and take() then finds nothing.
        if (heldBytes_ >= kHeldBytes) {
            items_.erase(it);
            continue;
        }
        it->second.state = State::Decoding;
        const std::string path = it->second.path;
        const uint32_t layout = it->second.forTexture ? textureLayout_ : 0;
        lock.unlock();
        SDL_Surface* s = decode(path, layout);
        lock.lock();
        // Map nodes stay put: the entry is still there, only this thread removes decoding ones.
        Entry& e = items_[name];
        // A failed decode counts as done too, with a null surface, so a waiting take() still wakes
        // up.
        e.state = State::Done;
        e.surface = s;
        heldBytes_ += bytesOf(s);
        decoded_.notify_all();
    }
    running_ = false;
    decoded_.notify_all();
}

SDL_Surface* DecodeAhead::take(const std::string& name) {
    std::unique_lock lock(mutex_);
    auto it = items_.find(name);
    if (it == items_.end()) return nullptr;
    if (it->second.state == State::Queued) {
        items_.erase(it);  // the cache reads it now itself
        return nullptr;
    }
    // Waits only for a picture being decoded. The item is looked up afresh each time, as the map
    // may change while the wait releases the lock.
    decoded_.wait(lock, [&] {
        auto at = items_.find(name);
        return at == items_.end() || at->second.state == State::Done;
    });
    it = items_.find(name);
    if (it == items_.end()) return nullptr;
    SDL_Surface* s = it->second.surface;
    heldBytes_ -= bytesOf(s);
    items_.erase(it);
    return s;
}

SDL_Surface* DecodeAhead::takeIfDecoded(const std::string& name, bool& coming) {
    std::unique_lock lock(mutex_);
    auto it = items_.find(name);
    // Tells the caller whether asking again later can help: false after a failed decode, and once
    // the worker is stopping, as queued names are then left undone.
    coming = it != items_.end() && it->second.state != State::Done && !stopping_;
    if (it == items_.end() || it->second.state != State::Done) return nullptr;
    SDL_Surface* s = it->second.surface;
    heldBytes_ -= bytesOf(s);
    items_.erase(it);
    return s;
}

long DecodeAhead::decodedPixels(const std::string& name, bool& coming) const {
    std::lock_guard lock(mutex_);
    auto it = items_.find(name);
    coming = it != items_.end() && it->second.state != State::Done && !stopping_;
    if (it == items_.end() || it->second.state != State::Done || !it->second.surface) return 0;
    return static_cast<long>(it->second.surface->w) * it->second.surface->h;
}

void DecodeAhead::dropAskedUntil(uint64_t frame) {
    std::lock_guard lock(mutex_);
    for (auto it = items_.begin(); it != items_.end();) {
        // One being decoded is the helper thread's until it is done.
        const bool drop = it->second.until < frame && it->second.state != State::Decoding;
        // An item asked for until 120 stays at frame 120 and goes at 121.
        if (drop && it->second.surface) {
            heldBytes_ -= bytesOf(it->second.surface);
            SDL_FreeSurface(it->second.surface);
        }
        it = drop ? items_.erase(it) : std::next(it);
    }
}

bool DecodeAhead::askedFor(const std::string& name) const {
    std::lock_guard lock(mutex_);
    // Also true for names whose file was not found, since add() notes them before it looks for the
    // path.
    return seen_.count(name) != 0;
}

size_t DecodeAhead::heldPictures() const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& [name, e] : items_) n += e.state == State::Done && e.surface;
    return n;
}

void DecodeAhead::stopWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Joined without the lock, which the worker needs to store the picture it is on.
    if (worker_.joinable()) worker_.join();
}

void DecodeAhead::dropRest() {
    // Once the worker is joined no item is still being decoded, so every surface left can be freed
    // here.
    stopWorker();
    std::lock_guard lock(mutex_);
    for (auto& [name, e] : items_)
        if (e.surface) SDL_FreeSurface(e.surface);
    items_.clear();
    queue_.clear();
    heldBytes_ = 0;
}

}  // namespace eng::sdl
