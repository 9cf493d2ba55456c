// The message box in a page: a modal browser alert would stop the frame loop (and any test
// driving the page), so the page shows the message in a box of its own over the canvas.
#include <emscripten.h>

#include "engine/backend/sdl/SdlMessageBox.h"

namespace eng {

void SdlMessageBox::show(const std::string& message, const std::string& title) {
    MessageBox::show(message, title);
    (void)dialogs_;  // a page always shows its own box, and has no windows to parent it to
    (void)parent_;
    // clang-format off
    EM_ASM({
        if (Module.showMessage) Module.showMessage(UTF8ToString($0), UTF8ToString($1));
    }, title.c_str(), message.c_str());
    // clang-format on
}

}  // namespace eng
