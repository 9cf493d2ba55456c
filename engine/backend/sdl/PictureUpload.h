#pragma once
// A picture going up into a texture of its own a band of rows at a time. Rows are converted to
// the texture's layout (TextureLayout.h) through a buffer of one band, never as a whole converted
// copy: a 720 x 1280 background would otherwise need a second 3.7 MB for a moment. A big picture
// can so be spread over several frames, a band or two each, while nothing draws it yet; one that is
// wanted at once is finished at once.
#include <SDL.h>

#include <cstdint>
#include <memory>

namespace eng::sdl {

// `part` of `s` (locked, when it must be) as a surface over the same pixels, its palette and
// colour key shared; null when out of memory. Converting it converts only that part.
SDL_Surface* partOf(SDL_Surface* s, const SDL_Rect& part);

class PictureUpload {
  public:
    // Rows per band: about 0.7 MB of a background, well under a millisecond to convert and copy.
    static constexpr int kBandRows = 256;

    // Starts the upload of `part` of `decoded` (borrowed: it must stay until the upload is
    // done); null when the renderer has no texture for it.
    static std::unique_ptr<PictureUpload> start(SDL_Renderer* renderer, SDL_Surface* decoded,
                                                const SDL_Rect& part);
    ~PictureUpload();
    PictureUpload(const PictureUpload&) = delete;
    PictureUpload& operator=(const PictureUpload&) = delete;

    // Uploads up to `rows` more rows; false when the renderer failed (the texture is then of no
    // use).
    bool advance(int rows);
    bool finish() { return advance(rowsLeft()); }
    bool done() const { return nextRow_ >= part_.h; }
    int rowsLeft() const { return part_.h - nextRow_; }
    // Pixels still to go up.
    long pixelsLeft() const { return static_cast<long>(rowsLeft()) * part_.w; }
    // The texture, owned by the upload until taken.
    SDL_Texture* texture() const { return texture_; }
    SDL_Texture* takeTexture();

  private:
    PictureUpload(SDL_Texture* texture, uint32_t layout, SDL_Surface* decoded, const SDL_Rect& part)
        : texture_(texture), layout_(layout), decoded_(decoded), part_(part) {}

    SDL_Texture* texture_;
    uint32_t layout_;
    SDL_Surface* decoded_;
    SDL_Rect part_;
    int nextRow_ = 0;
};

}  // namespace eng::sdl
