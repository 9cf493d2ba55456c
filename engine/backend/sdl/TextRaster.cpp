/*
 * Turns lines of text into one straight-alpha RGBA picture with an optional outline and shadow.
 * rasterText measures the block, has letters draw the lines into a layer, and returns that layer
 * as it is when no shadow is wanted. Otherwise it recolours and blurs a copy of the layer and lays
 * it beneath the original on a larger canvas. The result's blockX and blockY tell where the text
 * block starts inside the padding. The font is shared state: its outline setting changes inside
 * letters and is back at zero before the plain letters are drawn.
 */
#include "engine/backend/sdl/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng::sdl {

namespace {

// Takes ownership of the surface and frees it whether or not the conversion works; null or a
// failed conversion gives an empty canvas.
Canvas fromSurface(SDL_Surface* s) {
    Canvas c;
    if (!s) return c;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return c;
    c = Canvas(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Rows are copied one by one because the surface's pitch may be wider than w * 4 bytes.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(c.at(0, y), static_cast<uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch,
                    size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return c;
}

Canvas renderLine(TTF_Font* font, const std::string& line, Color4B color) {
    if (line.empty()) return {};
    SDL_Color fg{color.r, color.g, color.b, color.a};
    return fromSurface(TTF_RenderUTF8_Blended(font, line.c_str(), fg));
}

int lineWidth(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

// In a block of 100, a line of 40 starts at 30 centred and at 60 right-aligned. A line wider than
// the block gets a negative start, and compositeOver cuts off what falls outside the layer.
int alignedX(HAlign a, int blockWidth, int width) {
    switch (a) {
        case HAlign::Left:
            return 0;
        case HAlign::Center:
            return (blockWidth - width) / 2;
        case HAlign::Right:
            return blockWidth - width;
    }
    return 0;
}

// Every pixel takes the colour, its alpha scaled by the colour's alpha.
void paint(Canvas& c, Color4B color) {
    for (size_t i = 0; i < c.rgba.size(); i += 4) {
        c.rgba[i] = color.r;
        c.rgba[i + 1] = color.g;
        c.rgba[i + 2] = color.b;
        c.rgba[i + 3] = static_cast<uint8_t>(c.rgba[i + 3] * color.a / 255);
    }
}

// Letters with their outline, block top-left at (pad, pad).
Canvas letters(TTF_Font* font, const std::vector<std::string>& lines, const LabelStyle& style,
               int outline, int blockW, int blockH) {
    const int skip = TTF_FontLineSkip(font);
    // The last line may be taller than the line skip: with skip 20, font height 24 and two lines
    // the block is 40 high but the layer needs 44.
    const int tall =
        std::max(blockH, (static_cast<int>(lines.size()) - 1) * skip + TTF_FontHeight(font));
    Canvas layer(blockW + 2 * outline, tall + 2 * outline);
    if (outline > 0) {
        TTF_SetFontOutline(font, outline);
        for (size_t i = 0; i < lines.size(); ++i) {
            int x = alignedX(style.hAlign, blockW, lineWidth(font, lines[i]));
            // The outlined glyphs are `outline` larger on every side.
            compositeOver(layer, renderLine(font, lines[i], style.outlineColor), x,
                          static_cast<int>(i) * skip);
        }
        // The font is shared with the layout, which measures without an outline.
        TTF_SetFontOutline(font, 0);
    }
    // A second pass over all lines, so that the outline of one line cannot cover the letters of
    // its neighbour.
    for (size_t i = 0; i < lines.size(); ++i) {
        int x = alignedX(style.hAlign, blockW, lineWidth(font, lines[i]));
        compositeOver(layer, renderLine(font, lines[i], style.textColor), x + outline,
                      static_cast<int>(i) * skip + outline);
    }
    return layer;
}

}  // namespace

// Clips src to dst, so x and y may be negative. Dividing by the resulting alpha keeps colours
// undimmed: alpha 128 over an empty pixel leaves the source colour and alpha 128.
void compositeOver(Canvas& dst, const Canvas& src, int x, int y) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(dst.w, x + src.w), y1 = std::min(dst.h, y + src.h);
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            const uint8_t* s = src.at(px - x, py - y);
            uint8_t* d = dst.at(px, py);
            const int sa = s[3];
            if (sa == 0) continue;
            const int da = d[3];
            // out = src + dst * (1 - srcA), in straight alpha.
            const int outA255 = sa * 255 + da * (255 - sa);  // alpha * 255
            if (outA255 == 0) continue;
            for (int k = 0; k < 3; ++k)
                d[k] = static_cast<uint8_t>(
                    (s[k] * sa * 255 + d[k] * da * (255 - sa) + outA255 / 2) / outA255);
            d[3] = static_cast<uint8_t>((outA255 + 127) / 255);
        }
    }
}

// How far blurAlpha spreads alpha on each side: three passes of one box radius. Radius 4 gives
// boxes of 2 and a spread of 6, which rasterText adds as padding.
int blurSpread(int radius) {
    return radius > 0 ? 3 * std::max(1, (radius + 2) / 3) : 0;
}

void blurAlpha(Canvas& c, int radius) {
    if (radius <= 0 || c.w == 0 || c.h == 0) return;
    radius = blurSpread(radius) / 3;
    std::vector<int> line;
    auto pass = [&](int count, int length, auto&& index) {
        line.resize(length);
        const int window = 2 * radius + 1;
        for (int n = 0; n < count; ++n) {
            // Works from a copy, since the canvas is overwritten while later windows still need
            // the old values. Places past the ends count as zero: with radius 2, a line of 255s
            // starts with 765 / 5 = 153.
            for (int i = 0; i < length; ++i) line[i] = c.rgba[index(n, i) + 3];
            int sum = 0;
            for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < length) ? line[i] : 0;
            for (int i = 0; i < length; ++i) {
                c.rgba[index(n, i) + 3] = static_cast<uint8_t>(sum / window);
                int out = i - radius, in = i + radius + 1;
                if (out >= 0) sum -= line[out];
                if (in < length) sum += line[in];
            }
        }
    };
    auto rowIndex = [&](int row, int i) { return (size_t(row) * c.w + i) * 4; };
    auto colIndex = [&](int col, int i) { return (size_t(i) * c.w + col) * 4; };
    for (int k = 0; k < 3; ++k) {
        pass(c.h, c.w, rowIndex);
        pass(c.w, c.h, colIndex);
    }
}

TextImage rasterText(TTF_Font* font, const std::vector<std::string>& lines, const LabelStyle& style,
                     float scale, int blockWidth) {
    TextImage img;
    if (!font || lines.empty()) return img;
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, lineWidth(font, line));
    img.blockW = blockWidth > 0 ? blockWidth : widest;
    img.blockH = TTF_FontLineSkip(font) * static_cast<int>(lines.size());
    // Blank lines alone, without a fixed block width, end here with an empty image.
    if (img.blockW <= 0 || img.blockH <= 0) return {};

    const int outline = style.outline && style.outlineWidth > 0
                            ? std::max(1, static_cast<int>(std::lround(style.outlineWidth * scale)))
                            : 0;
    Canvas layer = letters(font, lines, style, outline, img.blockW, img.blockH);
    if (!style.shadow) {
        img.canvas = std::move(layer);
        img.blockX = img.blockY = outline;
        return img;
    }

    // The shadow's offset is in design units with y up; pictures run downwards.
    const int dx = static_cast<int>(std::lround(style.shadowOffset.width * scale));
    const int dy = static_cast<int>(std::lround(-style.shadowOffset.height * scale));
    const int radius = std::max(0, static_cast<int>(std::lround(style.shadowBlur * scale)));
    const int blur = blurSpread(radius);
    // Padding grows only on the side the shadow falls. With dx 3 and blur 6, padL is 6 and padR 9;
    // the shadow canvas starts at 6 + 3 - 6 = 3 and ends exactly at the right edge.
    const int padL = std::max(0, -dx) + blur, padR = std::max(0, dx) + blur;
    const int padT = std::max(0, -dy) + blur, padB = std::max(0, dy) + blur;
    img.canvas = Canvas(layer.w + padL + padR, layer.h + padT + padB);

    Canvas shadow(layer.w + 2 * blur, layer.h + 2 * blur);
    compositeOver(shadow, layer, blur, blur);
    // Transparent pixels must take the colour too, because blurAlpha moves only alpha into them.
    paint(shadow, style.shadowColor);
    blurAlpha(shadow, radius);
    compositeOver(img.canvas, shadow, padL + dx - blur, padT + dy - blur);
    compositeOver(img.canvas, layer, padL, padT);
    img.blockX = padL + outline;
    img.blockY = padT + outline;
    return img;
}

}  // namespace eng::sdl
