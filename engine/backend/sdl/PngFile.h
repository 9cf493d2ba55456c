#pragma once
// Pictures read from and written to PNG files with libpng itself. Every picture the game ships is
// a PNG, and the general image library would bring seven decoders for other formats (and their
// libraries) into every start, which the loader pays for before the first frame can be drawn.
// A page's build keeps that library: it is built into the page with its own small PNG decoder.
// A read picture comes out in the layout that library gives for the kinds of PNG the game ships
// (the tests compare the two on every shipped picture), so what follows the reading (conversion,
// palettes kept small, colour keys) sees the same surfaces:
//  - a palette picture stays 8 bits a pixel with its palette; one fully clear entry among
//    opaque ones becomes the colour key, any other transparency makes it 32-bit RGBA;
//  - grey stays 8 bits a pixel with a grey palette; grey with alpha becomes RGBA;
//  - colour is RGB or RGBA, 8 bits a channel (16-bit channels keep their high byte);
//  - the one transparent colour a grey or colour picture may name becomes its colour key.
#include <string>

struct SDL_Surface;

namespace eng::sdl {

// A new surface the caller owns, or null with `error` saying why (no such file, not a PNG,
// damaged).
SDL_Surface* readPng(const std::string& path, std::string& error);

// The size a PNG file's header gives, without reading its pixels; false for anything else.
bool readPngSize(const std::string& path, int& w, int& h);

// Writes a 32-bit RGBA surface (SDL_PIXELFORMAT_RGBA32) as an RGBA PNG; false with `error`
// otherwise.
bool writePng(SDL_Surface* rgba, const std::string& path, std::string& error);

}  // namespace eng::sdl
