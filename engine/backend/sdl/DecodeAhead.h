#pragma once
// Pictures decoded on a helper thread while the window's renderer is being made: opening an
// accelerated renderer is most of a start, and the thread that makes it cannot decode at the
// same time. The first frame's pictures (a background is a megapixel) are then ready when that
// frame is drawn; the texture cache takes them instead of reading the files. Whatever no frame
// took is freed once the first frame is drawn. Only decoding happens on the helper thread (no
// renderer, no App): a file, libpng and a fresh surface of its own.
#include <map>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace eng {
class Assets;
}

namespace eng::sdl {

class DecodeAhead {
  public:
    // Starts decoding the named pictures (asset names) at once; names that are missing are
    // skipped, as the cache's own load will report them.
    DecodeAhead(const Assets& assets, const std::vector<std::string>& names);
    ~DecodeAhead();
    DecodeAhead(const DecodeAhead&) = delete;
    DecodeAhead& operator=(const DecodeAhead&) = delete;

    // The decoded picture (ARGB8888), now owned by the caller; null when it was not asked for
    // or could not be decoded. Waits for the helper thread the first time.
    SDL_Surface* take(const std::string& name);
    // Frees what was not taken.
    void dropRest();

  private:
    void finish();
    std::thread worker_;
    std::vector<std::pair<std::string, std::string>> wanted_;  // (name, full path)
    std::map<std::string, SDL_Surface*> decoded_;              // written by the worker only
    bool finished_ = false;
};

}  // namespace eng::sdl
