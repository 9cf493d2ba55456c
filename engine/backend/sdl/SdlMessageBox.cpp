/*
 * Hands each message to the base class first, then shows a blocking system dialog if dialogs are
 * enabled, logging a failure to open it.
 */
#include "engine/backend/sdl/SdlMessageBox.h"

#include <SDL.h>

namespace eng {

void SdlMessageBox::show(const std::string& message, const std::string& title) {
    MessageBox::show(message, title);
    if (!dialogs_) return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                                 parent_) != 0)
        log(std::string("message box could not be shown: ") + SDL_GetError());
}

}  // namespace eng
