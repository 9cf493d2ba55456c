#pragma once
// Rows of one texture copied into another inside the renderer, with no render target and no
// trip through memory the game owns: how an atlas page moves into a taller or shorter texture.
// Only SDL's OpenGL renderer on a driver that copies images (GL_ARB_copy_image) can; a texture
// drawn into as a render target would do the same on any renderer, but Mesa keeps the storage
// of the last one of each size after it is destroyed, a page's worth of memory a size.
#include <SDL.h>

namespace eng::sdl {

class TextureCopy {
  public:
    explicit TextureCopy(SDL_Renderer* renderer);
    bool available() const { return copyImage_ != nullptr; }
    // The top `rows` rows, `width` pixels across, of `from` into the same place in `to`; false
    // when not available or the driver failed.
    bool copy(SDL_Texture* from, SDL_Texture* to, int width, int rows) const;

  private:
    using CopyImage = void (*)(unsigned, unsigned, int, int, int, int, unsigned, unsigned, int, int,
                               int, int, int, int, int);
    using GetInteger = void (*)(unsigned, int*);
    using GetError = unsigned (*)();
    unsigned nameOf(SDL_Texture* t) const;
    CopyImage copyImage_ = nullptr;
    GetInteger getInteger_ = nullptr;
    GetError getError_ = nullptr;
};

}  // namespace eng::sdl
