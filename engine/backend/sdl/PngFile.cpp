/*
 * Reads and writes PNG files as SDL surfaces, and reads a picture's size from its first 24 bytes
 * without decoding it. With Emscripten SDL_image does the work; elsewhere libpng does, with
 * readPng() and writePng() owning the file and libpng's structs while decode() and encode() do the
 * steps that may fail. A libpng error stores its text in a Failure and jumps back into decode() or
 * encode(), which free what they hold and return null or false. The public functions then clean up
 * and build the message.
 */
#include "engine/backend/sdl/PngFile.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#ifdef __EMSCRIPTEN__
#include <SDL_image.h>
#else
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#endif

namespace eng::sdl {

// On false `w` and `h` are left as they were.
bool readPngSize(const std::string& path, int& w, int& h) {
    // The signature, then the header chunk's length and name, then its width and height.
    static const unsigned char kStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                             0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    unsigned char head[24] = {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    const bool whole = std::fread(head, 1, sizeof head, file) == sizeof head;
    std::fclose(file);
    if (!whole || std::memcmp(head, kStart, sizeof kStart) != 0) return false;
    auto number = [&](int at) {
        // PNG numbers have their highest byte first: 0, 0, 5, 0 is 5 * 256 = 1280. Each byte is
        // widened before its shift, so the top one cannot run into a sign bit.
        return (Uint32(head[at]) << 24) | (Uint32(head[at + 1]) << 16) |
               (Uint32(head[at + 2]) << 8) | Uint32(head[at + 3]);
    };
    const Uint32 width = number(16), height = number(20);
    // The format's own limit; anything over it is not a PNG.
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return false;
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    return true;
}

#ifdef __EMSCRIPTEN__

SDL_Surface* readPng(const std::string& path, std::string& error) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) error = IMG_GetError();
    return s;
}

bool writePng(SDL_Surface* rgba, const std::string& path, std::string& error) {
    // Other layouts are turned away and not converted, as in the libpng version below.
    if (!rgba || rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        error = "not a 32-bit RGBA picture";
        return false;
    }
    if (IMG_SavePNG(rgba, path.c_str()) == 0) return true;
    error = IMG_GetError();
    return false;
}

#else

namespace {

// libpng's errors end in a long jump back into the function that set it up; the message is kept
// on the way. Only plain values live across that jump.
struct Failure {
    // A plain array, so the handler can fill it without allocating. It stays empty unless libpng
    // reports an error.
    char message[200] = "";
};

// libpng requires that an error handler does not return. The jump lands at the setjmp of decode()
// or encode(); longer messages are cut to fit.
[[noreturn]] void onError(png_structp png, png_const_charp message) {
    auto* f = static_cast<Failure*>(png_get_error_ptr(png));
    std::snprintf(f->message, sizeof f->message, "%s", message);
    png_longjmp(png, 1);
}

// Warnings (an odd colour profile, say) leave the pixels as they are.
void onWarning(png_structp, png_const_charp) {}

// The one transparent colour a grey or colour picture names, as 8-bit values.
struct ClearColour {
    bool named = false;
    Uint8 r = 0, g = 0, b = 0;
};

// 8-bit values from a 1, 2, 4, 8 or 16-bit sample.
Uint8 eightBit(unsigned sample, int depth) {
    // Keeps the high byte, as png_set_strip_16 does to the pixels, so the colour key still matches
    // them.
    if (depth == 16) return static_cast<Uint8>(sample >> 8);
    if (depth == 8) return static_cast<Uint8>(sample);
    // Stretches the sample's range to 0-255: a 2-bit 2 becomes 2 * 255 / 3 = 170, and the highest
    // value of each depth becomes 255.
    return static_cast<Uint8>(sample * 255u / ((1u << depth) - 1u));
}

// Asks libpng for the layout described in PngFile.h. Returns the palette index to key on (-1:
// none); `clear` gets a grey or colour picture's transparent colour.
int chooseLayout(png_structp png, png_infop info, ClearColour& clear) {
    // Type and depth are read as the file has them; the requests below take effect only at
    // png_read_update_info().
    const int colour = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    png_set_strip_16(png);
    png_set_interlace_handling(png);
    // Palette indices of 1, 2 or 4 bits get a byte each, with their values unchanged.
    png_set_packing(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    // Grey with alpha becomes four channels, since formatFor() has no layout for two.
    if (colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!png_get_valid(png, info, PNG_INFO_tRNS)) return -1;
    png_bytep alphas = nullptr;
    int count = 0;
    png_color_16p named = nullptr;
    png_get_tRNS(png, info, &alphas, &count, &named);
    if (colour != PNG_COLOR_TYPE_PALETTE) {
        if (named) {
            clear.named = true;
            if (colour == PNG_COLOR_TYPE_GRAY)
                clear.r = clear.g = clear.b = eightBit(named->gray, depth);
            else
                clear = {true, eightBit(named->red, depth), eightBit(named->green, depth),
                         eightBit(named->blue, depth)};
        }
        return -1;
    }
    // Alphas of 255, 0, 255 give key 1, while 0, 0 or 0, 128 give -1 and a picture expanded to
    // RGBA. Palette entries past `count` have no alpha stored and are opaque.
    int key = -1;
    for (int i = 0; i < count; ++i) {
        if (alphas[i] == 255) continue;
        if (alphas[i] != 0 || key >= 0) {
            // Translucent entries, or more than one clear one: a colour key cannot say it.
            png_set_expand(png);
            return -1;
        }
        key = i;
    }
    return key;
}

Uint32 formatFor(int channels) {
    switch (channels) {
        case 1:
            return SDL_PIXELFORMAT_INDEX8;
        case 3:
            return SDL_PIXELFORMAT_RGB24;
        case 4:
            return SDL_PIXELFORMAT_RGBA32;
        default:
            return SDL_PIXELFORMAT_UNKNOWN;
    }
}

void fillPalette(png_structp png, png_infop info, SDL_Palette& palette) {
    // Grey pixels are stored as indices into a ramp where entry i is grey i, so a pixel's value is
    // its own index.
    if (png_get_color_type(png, info) == PNG_COLOR_TYPE_GRAY) {
        palette.ncolors = 256;
        for (int i = 0; i < 256; ++i) {
            const auto v = static_cast<Uint8>(i);
            palette.colors[i] = SDL_Color{v, v, v, 255};
        }
        return;
    }
    png_colorp entries = nullptr;
    int count = 0;
    if (!png_get_PLTE(png, info, &entries, &count) || count <= 0) return;
    // Cut to the entries the file has, and to no more than the surface's palette can hold.
    palette.ncolors = std::min(count, palette.ncolors);
    for (int i = 0; i < palette.ncolors; ++i)
        palette.colors[i] = SDL_Color{entries[i].red, entries[i].green, entries[i].blue, 255};
}

// Everything libpng may jump out of; owns nothing on the way out but what it frees itself.
SDL_Surface* decode(png_structp png, png_infop info, FILE* file) {
    // Both are changed after setjmp, and without volatile their values would be indeterminate once
    // libpng jumps back, leaving the cleanup nothing reliable to free.
    SDL_Surface* volatile surface = nullptr;
    png_bytep* volatile rows = nullptr;
    // The first pass gets 0 and goes on; an error at a later step arrives here a second time with
    // 1. Freeing `rows` while it is still null does nothing.
    if (setjmp(png_jmpbuf(png))) {
        std::free(rows);
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    ClearColour clear;
    const int key = chooseLayout(png, info, clear);
    // Has to come after the layout is chosen and before channels and depth are asked for, which
    // from here on describe the converted rows.
    png_read_update_info(png, info);
    const Uint32 format = formatFor(png_get_channels(png, info));
    const auto w = static_cast<int>(png_get_image_width(png, info));
    const auto h = static_cast<int>(png_get_image_height(png, info));
    if (format == SDL_PIXELFORMAT_UNKNOWN || png_get_bit_depth(png, info) != 8)
        png_error(png, "unexpected pixel layout");
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 0, format);
    if (!surface) png_error(png, SDL_GetError());
    if (surface->format->palette) fillPalette(png, info, *surface->format->palette);
    if (key >= 0) SDL_SetColorKey(surface, SDL_TRUE, static_cast<Uint32>(key));
    // In a grey picture the ramp has an exact entry for the clear colour, so mapping it gives that
    // grey's index.
    if (clear.named)
        SDL_SetColorKey(surface, SDL_TRUE, SDL_MapRGB(surface->format, clear.r, clear.g, clear.b));
    rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * static_cast<size_t>(h)));
    if (!rows) png_error(png, "out of memory");
    for (int y = 0; y < h; ++y)
        rows[y] = static_cast<png_bytep>(surface->pixels) + y * surface->pitch;
    // The row pointers cover the whole picture because an interlaced file visits the rows in
    // several passes.
    png_read_image(png, rows);
    std::free(rows);
    // Cleared so that `rows` does not point at freed memory.
    rows = nullptr;
    return surface;
}

bool encode(png_structp png, png_infop info, FILE* file, SDL_Surface* rgba) {
    png_bytep* volatile rows = nullptr;
    if (setjmp(png_jmpbuf(png))) {
        std::free(rows);
        return false;
    }
    // From here to png_write_end() a failed write jumps back to the setjmp above, so the steps
    // need no checks of their own.
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgba->w), static_cast<png_uint_32>(rgba->h), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * static_cast<size_t>(rgba->h)));
    if (!rows) png_error(png, "out of memory");
    for (int y = 0; y < rgba->h; ++y)
        rows[y] = static_cast<png_bytep>(rgba->pixels) + y * rgba->pitch;
    // Rows go out as they lie in memory: RGBA32 has its bytes in the order red, green, blue, alpha
    // on every platform, which is PNG's order.
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    std::free(rows);
    rows = nullptr;
    return true;
}

}  // namespace

SDL_Surface* readPng(const std::string& path, std::string& error) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = "cannot open " + path;
        return nullptr;
    }
    png_byte signature[8] = {};
    // A file shorter than the signature is turned away here too, before libpng is set up.
    if (std::fread(signature, 1, sizeof signature, file) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0) {
        std::fclose(file);
        error = path + " is not a PNG file";
        return nullptr;
    }
    // libpng keeps a pointer to it, so it has to outlive `png`.
    Failure failure;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    SDL_Surface* surface = nullptr;
    if (info) {
        // The eight bytes are already read; without this libpng would look for the signature after
        // them and refuse the file.
        png_set_sig_bytes(png, sizeof signature);
        surface = decode(png, info, file);
    }
    // Reached on success and failure alike, as decode() catches the jump itself. The info struct
    // is passed only if it was made.
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    std::fclose(file);
    // An empty message, as when a struct could not be made, is reported as lack of memory.
    if (!surface) error = path + ": " + (failure.message[0] ? failure.message : "out of memory");
    return surface;
}

bool writePng(SDL_Surface* rgba, const std::string& path, std::string& error) {
    if (!rgba || rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        error = "not a 32-bit RGBA picture";
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot create " + path;
        return false;
    }
    Failure failure;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // encode() returns normally even after a libpng error, so a surface that was locked gets
    // unlocked either way.
    const bool encoded = info && SDL_LockSurface(rgba) == 0 && [&] {
        const bool ok = encode(png, info, file, rgba);
        SDL_UnlockSurface(rgba);
        return ok;
    }();
    png_destroy_write_struct(&png, info ? &info : nullptr);
    // Closing flushes the last buffered bytes, so a full disk may show only here; success needs
    // both.
    const bool closed = std::fclose(file) == 0;
    if (encoded && closed) return true;
    // A half-written picture would pass for a whole one.
    std::remove(path.c_str());
    error =
        "cannot write " + path + (failure.message[0] ? std::string(": ") + failure.message : "");
    return false;
}

#endif

}  // namespace eng::sdl
