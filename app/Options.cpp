/*
 * Turns the argument list into an Options value, or into the first error met, and picks the
 * default data folder. parseOptions() walks the words once, and options that take a value consume
 * the next word too. Numbers go through parseNumber(), which accepts a word only as a whole.
 * Nothing is printed and no file is opened here: the caller must look at the error before using
 * the options.
 */
#include "app/Options.h"

#include <charconv>
#include <filesystem>

namespace {

// The number must use up the whole text: "12px" fails, and so do a leading space, a plus sign, a
// value too big for T and a minus sign when T is unsigned.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "480x800" splits at the first x into 480 and 800. "480x" fails on its empty second half and
// "1x2x3" because "2x3" isn't one number. The output is written only after both halves pass.
bool parseSize(const std::string& text, eng::Size& out) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!parseNumber(text.substr(0, x), w) || !parseNumber(text.substr(x + 1), h)) return false;
    constexpr int kMaxPixels = 16384;
    if (w < 1 || h < 1 || w > kMaxPixels || h > kMaxPixels) return false;
    out = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

}  // namespace

std::string usageText() {
    return "usage: wattsome [--headless] [--data-dir DIR] [--assets DIR] [--size WxH]\n"
           "                [--script FILE] [--seed N] [--clock SECONDS] [--max-frames N]\n";
}

std::string defaultDataDir(const char* xdgDataHome, const char* home) {
    namespace fs = std::filesystem;
    // A relative XDG_DATA_HOME is passed over like an unset or empty one, and HOME is tried next.
    if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute())
        return (fs::path(xdgDataHome) / "wattsome").string();
    if (home && *home) return (fs::path(home) / ".local" / "share" / "wattsome").string();
    return "";
}

OptionsResult parseOptions(const std::vector<std::string>& args, std::string defaultAssets) {
    OptionsResult r;
    r.options.assetsDir = std::move(defaultAssets);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value so that the loop doesn't read it as an option. The next word is
        // taken whatever it looks like: "--script --headless" names a script called "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            r.options.headless = true;
        } else if (a == "--help" || a == "-h") {
            r.options.help = true;
        } else if (a == "--data-dir") {
            if (!value(r.options.dataDir)) return r;
            // An empty folder has to be refused here, since an empty dataDir in Options stands for
            // the default folder.
            if (r.options.dataDir.empty()) r.error = "--data-dir needs a folder";
        } else if (a == "--assets") {
            if (!value(r.options.assetsDir)) return r;
            if (r.options.assetsDir.empty()) r.error = "--assets needs a folder";
        } else if (a == "--script") {
            if (!value(r.options.script)) return r;
            if (r.options.script.empty()) r.error = "--script needs a file";
        } else if (a == "--size") {
            if (!value(v)) return r;
            if (!parseSize(v, r.options.screen))
                r.error = "--size wants WIDTHxHEIGHT in pixels (1..16384), not '" + v + "'";
        } else if (a == "--seed") {
            if (!value(v)) return r;
            uint32_t seed = 0;
            if (!parseNumber(v, seed))
                r.error = "--seed wants a number from 0 to 4294967295, not '" + v + "'";
            else
                r.options.seed = seed;
        } else if (a == "--clock") {
            if (!value(v)) return r;
            // The game keeps a stage's start time in 32 bits.
            uint32_t seconds = 0;
            if (!parseNumber(v, seconds))
                r.error = "--clock wants seconds since 1970, 0 to 4294967295, not '" + v + "'";
            else
                r.options.clock = static_cast<std::time_t>(seconds);
        } else if (a == "--max-frames") {
            if (!value(v)) return r;
            if (!parseNumber(v, r.options.maxFrames))
                r.error = "--max-frames wants a whole number, not '" + v + "'";
        } else {
            r.error = "unknown option '" + a + "'";
        }
        // Stops at the first error; when an option is repeated without error, the last value wins.
        if (!r.error.empty()) return r;
    }
    return r;
}
