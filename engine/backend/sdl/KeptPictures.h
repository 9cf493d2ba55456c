#pragma once
// Decoded pixels of big pictures kept beside their textures, so that a picture let go while its
// screen is away comes back as a copy into a new texture and not as a decode of its file (a
// palette background decodes in 3-8 ms, copies in 1-2 ms). Only pictures of one byte a pixel
// are kept: a quarter of their texture. Beyond kMaxBytes the longest kept go first.
#include <SDL.h>

#include <list>
#include <string>
#include <string_view>
#include <utility>

namespace eng::sdl {

class KeptPictures {
  public:
    static constexpr size_t kMaxBytes = 5u << 20;

    KeptPictures() = default;
    ~KeptPictures() { clear(); }
    KeptPictures(const KeptPictures&) = delete;
    KeptPictures& operator=(const KeptPictures&) = delete;

    // Big and of one byte a pixel.
    static bool worthKeeping(const SDL_Surface* s);
    // Keeps `s` (owned from now on) under `name` when worth keeping; frees it otherwise.
    void keep(const std::string& name, SDL_Surface* s);
    // The kept pixels, owned by the caller from now on; null when none.
    SDL_Surface* take(std::string_view name);
    bool has(std::string_view name) const;
    void clear();
    size_t bytes() const { return bytes_; }
    size_t size() const { return order_.size(); }

  private:
    std::list<std::pair<std::string, SDL_Surface*>> order_;  // longest kept first
    size_t bytes_ = 0;
};

}  // namespace eng::sdl
