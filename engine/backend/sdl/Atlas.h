#pragma once
// Small pictures and labels share big textures (pages), so a run of different ones is still one
// draw call: the board's tiles, bulbs, wires, icons and texts come in many pieces. Each piece is
// stored with a one-pixel border that repeats its edge, so filtering at its edges samples only
// its own colours, as it would from a texture of its own.
// Pieces are let go one by one (a label whose text changed, a picture no longer shown). Pages
// are filled in shelves, rows of pieces of about one height; a shelf whose pieces are all gone
// takes new ones, and a page that holds nothing is freed, so what the pages hold follows what
// the screens show.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng::sdl {

struct AtlasPlace {
    SDL_Texture* page = nullptr;  // owned by the atlas
    SDL_Rect rect{};              // the piece (border excluded) in the page, pixels
    int pageSize = 0;
    // For release().
    size_t pageIndex = 0;
    int shelfY = 0;
};

class Atlas {
  public:
    explicit Atlas(SDL_Renderer* renderer, int pageSize)
        : renderer_(renderer), pageSize_(pageSize) {}
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // The page side for a renderer: 1024 (4 MB a page), 512 for SDL's software renderer, or less
    // when its textures cannot be that big. Smaller pages would spread a screen's pieces over more
    // of them, and every page more is a draw call more.
    static int pageSizeFor(SDL_Renderer* renderer);

    // Pieces up to this side go into pages; bigger ones keep a texture of their own.
    int maxSide() const { return pageSize_ / 2; }
    // Copies a part of a picture (ARGB8888) into a page; false when it is too big or the
    // renderer fails.
    bool place(SDL_Surface* argb, const SDL_Rect& part, AtlasPlace& out);
    bool place(SDL_Surface* argb, AtlasPlace& out) {
        return argb && place(argb, SDL_Rect{0, 0, argb->w, argb->h}, out);
    }
    // The piece is no longer drawn; a page left empty is freed.
    void release(const AtlasPlace& place);
    void clear();
    // Pages that hold pieces now.
    size_t pageCount() const;

  private:
    struct Shelf {
        int y = 0, height = 0;  // rows of the page, border included
        int x = 0;              // where the next piece goes
        int pieces = 0;
    };
    struct Page {
        SDL_Texture* texture = nullptr;  // null once freed (the index can be taken again)
        std::vector<Shelf> shelves;      // top to bottom
        int pieces = 0;
    };
    // A shelf of page `p` with room for w x h (border included), opened if need be; -1 if none.
    int shelfFor(Page& p, int w, int h) const;
    bool openPage(size_t& index);
    SDL_Renderer* renderer_;
    int pageSize_;
    std::vector<Page> pages_;
};

}  // namespace eng::sdl
