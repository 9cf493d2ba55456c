#pragma once
// Decoded pixels of big pictures kept beside their textures, so that a picture let go while its
// screen is away comes back as a copy into a new texture and not as a decode of its file (a
// palette background decodes in 3-8 ms, unpacks and copies in 1-2 ms). Only pictures of one byte
// a pixel are kept, packed into runs (PackedRows.h): a background is then a tenth of its texture
// or less. A picture stays packed while its copy goes up, so giving the copy back costs nothing;
// only a picture read from its file is packed. Beyond kMaxBytes the longest kept go first.
#include <SDL.h>

#include <list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/backend/sdl/PackedRows.h"

namespace eng::sdl {

class KeptPictures {
  public:
    // The packed bytes kept: the game's palette backgrounds pack to 0.3-0.45 MB each, so this
    // keeps as many of them as 5 MB of unpacked ones did.
    static constexpr size_t kMaxBytes = 2500u << 10;

    KeptPictures() = default;
    KeptPictures(const KeptPictures&) = delete;
    KeptPictures& operator=(const KeptPictures&) = delete;

    // More pixels than decode in well under a millisecond.
    static bool big(const SDL_Surface* s);
    // Big and of one byte a pixel.
    static bool worthKeeping(const SDL_Surface* s);
    // Keeps the pixels of `s` under `name` when worth keeping and not kept yet (then they are the
    // kept ones, as copy() made them); frees `s` either way.
    void keep(const std::string& name, SDL_Surface* s);
    // The kept pixels as a new surface, owned by the caller; they stay kept. Null when none.
    SDL_Surface* copy(std::string_view name);
    bool has(std::string_view name) const;
    void clear();
    size_t bytes() const { return bytes_; }
    size_t size() const { return order_.size(); }

  private:
    std::list<std::pair<std::string, PackedRows>> order_;  // longest kept first
    size_t bytes_ = 0;
};

}  // namespace eng::sdl
