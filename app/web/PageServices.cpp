/*
 * Reaches the browser through JavaScript snippets run in place; strings cross as pointers that
 * UTF8ToString reads back. The hooks on Module are optional, so a page that lacks one is left
 * alone.
 */
#include "app/web/PageServices.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace web {

// clang-format off
bool openLink(const std::string& url) {
    return EM_ASM_INT({
        var url = UTF8ToString($0);
        try {
            if (url.startsWith('mailto:')) {
                // An anchor hands the link to the mail program without leaving the page.
                var a = document.createElement('a');
                a.href = url;
                a.click();
                return 1;
            }
            // Null when the browser blocked it; "noopener" would make it null always.
            var opened = window.open(url, '_blank');
            if (!opened) return 0;
            // Cuts the new tab's way back to this page, now that the result has been tested.
            opened.opener = null;
            return 1;
        } catch (e) {
            return 0;
        }
    }, url.c_str()) != 0;
}

void consoleLine(const std::string&, const std::string& line) {
    EM_ASM({ console.log(UTF8ToString($0)); }, line.c_str());
}

void saveDataFolder() {
    EM_ASM({ if (Module.saveDataFolder) Module.saveDataFolder(); });
}

eng::Size pageScreen() {
    double w = EM_ASM_DOUBLE({ return window.innerWidth; });
    double h = EM_ASM_DOUBLE({ return window.innerHeight; });
    return screenForWindow(w, h, emscripten_get_device_pixel_ratio());
}

void firstFrameShown() {
    EM_ASM({ if (Module.firstFrameShown) Module.firstFrameShown(); });
}
// clang-format on

eng::Size screenForWindow(double cssWidth, double cssHeight, double pixelRatio) {
    // Negated so that a NaN size also takes the fallback.
    if (!(cssWidth >= 1 && cssHeight >= 1)) return {480, 800};
    const double ratio = pixelRatio > 0 ? pixelRatio : 1;
    // A window of 1000 by 800 at ratio 2 gives min(1000, 480) = 480, so 960 by 1600 pixels; one of
    // 400 by 800 keeps its full width.
    const double width = std::min(cssWidth, cssHeight * 3 / 5);
    return {static_cast<float>(std::lround(width * ratio)),
            static_cast<float>(std::lround(cssHeight * ratio))};
}

}  // namespace web
