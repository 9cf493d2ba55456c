#pragma once
// Text set into an RGBA picture with SDL2_ttf: lines (already broken, as the layout broke them)
// aligned in their block, the outline under the letters, the shadow under both. Colours are the
// style's; the node's colour and opacity are applied when the picture is drawn.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Label.h"

typedef struct _TTF_Font TTF_Font;

namespace eng::sdl {

// Straight (not premultiplied) alpha, rows top to bottom, 4 bytes a pixel: r, g, b, a.
struct Canvas {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    Canvas() = default;
    Canvas(int width, int height) : w(width), h(height), rgba(size_t(width) * height * 4, 0) {}
    uint8_t* at(int x, int y) { return &rgba[(size_t(y) * w + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &rgba[(size_t(y) * w + x) * 4]; }
};

struct TextImage {
    Canvas canvas;
    // The text block (the lines without outline and shadow) inside the canvas, pixels.
    int blockX = 0, blockY = 0, blockW = 0, blockH = 0;
};

// `font` is the font at the pixel size to set; `scale` is pixels per design unit (outline width
// and shadow offset are in design units); `blockWidth` is the box width in pixels, or 0 for the
// widest line. An empty canvas when nothing could be set.
TextImage rasterText(TTF_Font* font, const std::vector<std::string>& lines, const LabelStyle& style,
                     float scale, int blockWidth);

// Draws src over dst with its top-left at (x, y); parts outside dst are dropped.
void compositeOver(Canvas& dst, const Canvas& src, int x, int y);
// Blurs the alpha channel by about the radius: three box passes, which approach a gaussian.
void blurAlpha(Canvas& c, int radius);
// How far blurAlpha spreads a pixel, at most.
int blurSpread(int radius);

}  // namespace eng::sdl
