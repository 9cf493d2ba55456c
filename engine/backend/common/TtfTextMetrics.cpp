// Text metrics from SDL2_ttf. Only the TrueType library is started, never SDL's video, so the
// headless backend measures without a display.
#include "engine/backend/common/TtfTextMetrics.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/TextLayout.h"

namespace eng {

struct TtfTextMetrics::Impl {
    const Assets& assets;
    bool ready = false;
    // Opened fonts by (asset name, pixel size). A null entry remembers a font that failed under
    // the asset root of that time; a new root (set after the backend started) tries again.
    struct Entry {
        TTF_Font* font = nullptr;
        std::string root;
    };
    std::map<std::pair<std::string, int>, Entry> fonts;
    // Each font file's bytes, read once and shared by its sizes. FreeType reads a font from a
    // file in many small seeks and reads, a system call each; from memory the start's layout
    // of every window measures several times faster. Kept for as long as the fonts opened on
    // them (the map never moves a stored string's bytes).
    std::map<std::pair<std::string, std::string>, std::string> files;
    std::set<std::string> reported;
    TextMetrics estimate;

    explicit Impl(const Assets& a) : assets(a) {}

    // Null when the file cannot be read; a failure is not kept, so a later root may try again.
    const std::string* fileBytes(const std::string& name) {
        auto key = std::make_pair(assets.root(), name);
        auto it = files.find(key);
        if (it != files.end()) return &it->second;
        std::optional<std::string> read = assets.read(name);
        if (!read || read->empty()) return nullptr;
        return &files.emplace(std::move(key), std::move(*read)).first->second;
    }

    TTF_Font* open(const std::string& name, float size) {
        if (!ready) return nullptr;
        const int px = std::max(1, static_cast<int>(std::lround(size)));
        auto key = std::make_pair(name, px);
        auto it = fonts.find(key);
        if (it != fonts.end() && (it->second.font || it->second.root == assets.root()))
            return it->second.font;
        TTF_Font* f = nullptr;
        std::string why = "missing";
        if (!assets.fullPath(name).empty()) {
            const std::string* bytes = fileBytes(name);
            SDL_RWops* rw = bytes
                                ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()))
                                : nullptr;
            if (rw) f = TTF_OpenFontRW(rw, 1, px);
            why = !bytes ? "unreadable" : TTF_GetError();
        }
        if (!f && reported.insert(name).second)
            log("text: font \"" + name + "\" cannot be opened (" + why + "); sizes are estimated");
        fonts[key] = Entry{f, assets.root()};
        return f;
    }
};

TtfTextMetrics::TtfTextMetrics(const Assets& assets) : impl_(std::make_unique<Impl>(assets)) {
    impl_->ready = TTF_Init() == 0;
    if (!impl_->ready) log(std::string("text: the TrueType library failed: ") + TTF_GetError());
}

TtfTextMetrics::~TtfTextMetrics() {
    for (auto& [key, entry] : impl_->fonts)
        if (entry.font) TTF_CloseFont(entry.font);
    if (impl_->ready) TTF_Quit();
}

void* TtfTextMetrics::font(const std::string& font, float size) {
    return impl_->open(font, size);
}

Size TtfTextMetrics::measure(const std::string& font, float size, const std::string& text,
                             float wrapWidth) {
    TTF_Font* f = impl_->open(font, size);
    if (!f) return impl_->estimate.measure(font, size, text, wrapWidth);
    auto width = [f](std::string_view line) {
        if (line.empty()) return 0.0f;
        int w = 0, h = 0;
        std::string s(line);
        if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0.0f;
        return static_cast<float>(w);
    };
    std::vector<std::string> lines = breakLines(text, wrapWidth, width);
    float w = 0;
    for (const std::string& line : lines) w = std::max(w, width(line));
    return {w, static_cast<float>(TTF_FontLineSkip(f)) * static_cast<float>(lines.size())};
}

}  // namespace eng
