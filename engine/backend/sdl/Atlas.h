#pragma once
// Small pictures share big textures (pages), so a run of different pictures is still one draw
// call: the board's tiles, bulbs, wires and icons come in many files. Each picture is stored
// with a one-pixel border that repeats its edge, so filtering at its edges samples only its
// own colours, as it would from a texture of its own. Pages are kept small (a screen's pictures
// fill one or two), and a page none of whose pictures was drawn for a while can be let go as a
// whole: pictures are placed in the order they are first drawn, so a screen's animation frames
// share pages that fall idle together when the screen closes.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng::sdl {

struct AtlasPlace {
    SDL_Texture* page = nullptr;  // owned by the atlas
    SDL_Rect rect{};              // the picture (border excluded) in the page, pixels
    int pageSize = 0;
    size_t pageIndex = 0;  // for use() and the pages dropped by dropIdle()
};

class Atlas {
  public:
    // `maxPages`: pages it may open before place() refuses (0: no limit).
    Atlas(SDL_Renderer* renderer, int pageSize, size_t maxPages = 0)
        : renderer_(renderer), pageSize_(pageSize), maxPages_(maxPages) {}
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // The page side for a renderer: 1024 (4 MB a page), or less when its textures cannot be
    // that big.
    static int pageSizeFor(SDL_Renderer* renderer);

    // Pictures up to this side go into pages; bigger ones keep a texture of their own.
    int maxSide() const { return pageSize_ / 2; }
    // Copies a picture (ARGB8888) into a page; false when it is too big, the pages are full or
    // the renderer fails.
    bool place(SDL_Surface* argb, AtlasPlace& out);
    void clear();
    // Pages that hold pictures now.
    size_t pageCount() const;

    // A picture of the page was drawn on this frame.
    void use(size_t pageIndex, uint64_t frame);
    // Lets go of every page unused since `frame` but the one being filled; their textures, now
    // destroyed, are appended to `dropped` so that the pictures in them can be forgotten.
    void dropIdle(uint64_t frame, std::vector<SDL_Texture*>& dropped);

  private:
    struct Page {
        SDL_Texture* texture = nullptr;     // null once let go (the index stays taken)
        int x = 0, y = 0, shelfHeight = 0;  // the shelf being filled, left to right
        uint64_t lastUse = 0;
    };
    bool newPage();
    SDL_Renderer* renderer_;
    int pageSize_;
    size_t maxPages_;
    std::vector<Page> pages_;
};

}  // namespace eng::sdl
