#pragma once
// Small pictures and labels share big textures (pages), so a run of different ones is still one
// draw call: the board's tiles, bulbs, wires, icons and texts come in many pieces. Each piece is
// stored with a one-pixel border that repeats its edge, so filtering at its edges samples only
// its own colours, as it would from a texture of its own.
// Pieces are let go one by one (a label whose text changed, a picture no longer shown). Pages
// are filled in shelves, rows of pieces of about one height; a shelf whose pieces are all gone
// takes new ones, and a page that holds nothing is freed, so what the pages hold follows what
// the screens show.
// A page's texture is only as tall as its shelves reach, rounded up to a power of two: it is
// copied into a taller one when a shelf goes below it and into a shorter one when its lowest
// shelves are let go (a full page is 4 MB, most screens fill a fraction of their last page).
// Pieces never move in a page, and the height only ever changes by powers of two, so texture
// coordinates scale exactly and every sample is the one a full-height page would give.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/backend/sdl/TextureCopy.h"

namespace eng::sdl {

struct AtlasPlace {
    uint64_t page = 0;  // which page (never the same for two pages); 0: none
    SDL_Rect rect{};    // the piece (border excluded) in the page, pixels
    // For release().
    size_t pageIndex = 0;
    int shelfY = 0;
};

// Where a piece is drawn from now: its page's texture may be replaced when the page grows or
// shrinks, so this is asked for on every frame that draws the piece.
struct AtlasUv {
    SDL_Texture* texture = nullptr;  // owned by the atlas; null when the piece is gone
    float u0 = 0, v0 = 0, du = 1, dv = 1;
    // Copies itself into a holder of the same fields (a picture's or a label's texture).
    template <typename Holder>
    void into(Holder& h) const {
        h.texture = texture;
        h.u0 = u0;
        h.v0 = v0;
        h.du = du;
        h.dv = dv;
    }
};

class Atlas {
  public:
    Atlas(SDL_Renderer* renderer, int pageSize);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // The page side for a renderer: 1024 (4 MB a page), or less when its textures cannot be that
    // big. Smaller pages would spread a screen's pieces over more
    // of them, and every page more is a draw call more.
    static int pageSizeFor(SDL_Renderer* renderer);

    // Pieces up to this side go into pages; bigger ones keep a texture of their own.
    int maxSide() const { return pageSize_ / 2; }
    // The pages' pixel layout (TextureLayout.h).
    uint32_t layout() const { return layout_; }
    // Copies a part of a picture into a page; false when it is too big or the renderer fails.
    // A picture in another layout than the pages' is converted first.
    bool place(SDL_Surface* picture, const SDL_Rect& part, AtlasPlace& out);
    bool place(SDL_Surface* picture, AtlasPlace& out) {
        return picture && place(picture, SDL_Rect{0, 0, picture->w, picture->h}, out);
    }
    // The piece is no longer drawn; a page left empty is freed.
    void release(const AtlasPlace& place);
    AtlasUv uv(const AtlasPlace& place) const;
    void clear();
    // Pages that hold pieces now.
    size_t pageCount() const;
    // Rows of the pages' textures, all pages together.
    long textureRows() const;

  private:
    struct Shelf {
        int y = 0, height = 0;  // rows of the page, border included
        int x = 0;              // where the next piece goes
        int pieces = 0;
    };
    struct Page {
        SDL_Texture* texture = nullptr;  // null once freed (the index can be taken again)
        int height = 0;                  // rows of the texture
        uint64_t id = 0;
        std::vector<Shelf> shelves;  // top to bottom
        int pieces = 0;
    };
    // A shelf of page `p` with room for w x h (border included), opened if need be; -1 if none.
    int shelfFor(Page& p, int w, int h) const;
    // A page whose texture has at least `rows` rows.
    bool openPage(size_t& index, int rows);
    // The texture's height for shelves reaching down to `rows`.
    int heightFor(int rows) const;
    // Copies the page into a texture `height` rows high (its shelves must fit); false when the
    // renderer cannot, and the page stays as it was.
    bool resize(Page& p, int height);
    void shrinkToShelves(Page& p);
    SDL_Texture* newTexture(int height) const;
    // place() for a picture in the pages' layout.
    bool placeAsIs(SDL_Surface* picture, const SDL_Rect& part, AtlasPlace& out);
    SDL_Renderer* renderer_;
    int pageSize_;
    uint32_t layout_;
    TextureCopy copy_;  // unavailable: every page is a full page
    uint64_t lastId_ = 0;
    std::vector<Page> pages_;
};

}  // namespace eng::sdl
