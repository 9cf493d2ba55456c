// Which drivers the browser build asks SDL for: the page's canvas and the page's audio are always
// there, so nothing is sniffed from an environment the browser does not have.
#include "engine/backend/sdl/Drivers.h"

namespace eng::sdl {

void chooseVideoDriver() {}

bool fallBackToOffscreen() {
    return false;
}

bool soundDeviceLikely() {
    return true;
}

}  // namespace eng::sdl
