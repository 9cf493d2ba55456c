#pragma once
// Pictures decoded on a helper thread ahead of the frame that first draws them, in the layout
// textures take. The first frame's pictures decode while the window's renderer is being made
// (opening an accelerated renderer is most of a start, and the thread that makes it cannot
// decode meanwhile); pictures the game expects soon after (the next screen's) decode while the
// first screen runs.
// The texture cache takes a picture from here instead of reading its file; one still being
// decoded is waited for, one not begun yet is left to the cache. Only decoding happens on the
// helper thread (no renderer, no App): a file, libpng and a fresh surface of its own.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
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
    // Decoded pictures waiting to be taken are held up to this many bytes; more are not decoded.
    static constexpr size_t kHeldBytes = 24u << 20;

    // `textureLayout`: what pictures asked for `forTexture` are converted to (TextureLayout.h).
    explicit DecodeAhead(uint32_t textureLayout) : textureLayout_(textureLayout) {}
    ~DecodeAhead();
    DecodeAhead(const DecodeAhead&) = delete;
    DecodeAhead& operator=(const DecodeAhead&) = delete;

    // Queues the named pictures (asset names) for decoding; missing names and names queued or
    // held already are skipped (one taken since is decoded again). `forTexture`: converted to
    // the textures' layout too.
    // `until`: a frame number after which the pictures are of no more use untaken
    // (dropAskedUntil).
    void add(const Assets& assets, const std::vector<std::string>& names, bool forTexture,
             uint64_t until = UINT64_MAX);
    // Frees the pictures, decoded or still queued, whose `until` is before `frame`: a screen
    // that never came leaves nothing held.
    void dropAskedUntil(uint64_t frame);
    // The decoded picture, now owned by the caller; null when it was not asked for, is not
    // begun yet or could not be decoded.
    SDL_Surface* take(const std::string& name);
    // The same without waiting: null while it is still queued or being decoded (`coming` then
    // true) or when it was not asked for or could not be decoded (`coming` false).
    SDL_Surface* takeIfDecoded(const std::string& name, bool& coming);
    // Width times height of the decoded picture, without taking it; 0 when there is none (yet:
    // `coming` as above).
    long decodedPixels(const std::string& name, bool& coming) const;
    // Frees what was not taken, and decodes nothing more.
    void dropRest();
    // Decoded and not taken yet (for tests).
    size_t heldPictures() const;
    // Whether the name was ever asked for, decoded or not.
    bool askedFor(const std::string& name) const;

  private:
    enum class State { Queued, Decoding, Done };
    struct Entry {
        std::string path;
        bool forTexture = false;
        State state = State::Queued;
        SDL_Surface* surface = nullptr;
        uint64_t until = UINT64_MAX;
    };
    void work();
    void stopWorker();

    const uint32_t textureLayout_;
    mutable std::mutex mutex_;
    std::condition_variable decoded_;
    std::deque<std::string> queue_;       // names, in the order asked for
    std::map<std::string, Entry> items_;  // queued, being decoded or done, not taken
    std::map<std::string, bool> seen_;    // every name ever asked for
    size_t heldBytes_ = 0;
    bool stopping_ = false, running_ = false;
    std::thread worker_;
};

}  // namespace eng::sdl
