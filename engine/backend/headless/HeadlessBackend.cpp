// The headless backend implements:
//  - start: recording audio and message box, TrueType text metrics, the emulated screen size;
//  - pollEvents, draw, stop: see the header (nothing, count, nothing).
#include "engine/backend/headless/HeadlessBackend.h"

#include <memory>

#include "engine/App.h"
#include "engine/backend/common/TtfTextMetrics.h"

namespace eng {

bool HeadlessBackend::start(App& app, const BackendConfig& config) {
    app.setAudio(std::make_unique<Audio>());
    app.setMessageBox(std::make_unique<MessageBox>());
    app.setTextMetrics(std::make_unique<TtfTextMetrics>(app.assets()));
    app.setScreenSize(config.screenPixels);
    app.setTitle(config.title);
    return true;
}

}  // namespace eng
