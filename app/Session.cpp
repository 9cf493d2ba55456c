#include "app/Session.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "app/PresentedSignal.h"
#include "app/RewardKey.h"
#include "core/AppDelegate.h"
#include "core/GameManager.h"
#include "core/UserSaveData.h"
#include "engine/App.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "platform/AdPlugins.h"
#include "platform/GameServices.h"
#include "platform/HostBridge.h"

#if defined(WATTSOME_HAS_SDL_BACKEND) && __has_include("engine/backend/sdl/SdlBackend.h")
#include "engine/backend/sdl/SdlBackend.h"
#define WATTSOME_WINDOW 1
#endif

namespace fs = std::filesystem;

namespace {
constexpr uint64_t kFramesBeforePrefetch = 2;

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

std::string prepareDataDir(const std::string& dir) {
    std::error_code ec;
    fs::path path(dir);
    if (fs::exists(path, ec) && !fs::is_directory(path, ec))
        return "the data folder " + dir + " is a file, not a folder";
    fs::create_directories(path, ec);
    if (ec) return "cannot make the data folder " + dir + ": " + ec.message();
    if (::access(dir.c_str(), W_OK | X_OK) != 0) return "cannot write in the data folder " + dir;
    return "";
}

Session::Session(Options options, std::string dataDir)
    : options_(std::move(options)),
      dataDir_(std::move(dataDir)),
      host_(dataDir_, options_.headless ? DesktopHost::Launcher([](const std::string& url) {
                // A headless run opens nothing on the desktop; the link is recorded.
                eng::log("would open " + url);
                return true;
            })
                                        : DesktopHost::Launcher{}),
      games_(dataDir_) {}

Session::~Session() {
    shutdown();
}

bool Session::boot(std::string& error) {
    eng::App& app = eng::App::instance();
    // Every run starts as a fresh process does, also when one process runs several.
    app.reset();
    UserSaveData::getInstance()->reset();
    std::error_code ec;
    if (!fs::is_directory(options_.assetsDir, ec)) {
        error = "the assets folder " + options_.assetsDir + " does not exist";
        return false;
    }
    app.assets().setRoot(options_.assetsDir);
    eng::Settings& settings = app.settings();
    settings.open((fs::path(dataDir_) / "settings.txt").string());
    if (!settings.openError().empty()) {
        // Starting afresh would show the player a reset game although the file may be whole.
        error = "the stored settings " + settings.openError() +
                "; the game does not start, so that nothing in the data folder changes";
        return false;
    }
    if (!settings.setAsidePath().empty())
        settingsNote_ = "the stored settings could not be read; they were kept as " +
                        settings.setAsidePath() + " and the game starts afresh";
    app.random().seed(options_.seed ? *options_.seed : std::random_device{}());
    if (options_.clock) app.clock().setFixed(*options_.clock);

    host::setActivity(&host_);
    GameServicesPlugin::setBackend(&games_);
    setAdPluginBackend(&ads_);

    if (options_.headless) {
        backend_ = std::make_unique<eng::HeadlessBackend>();
    } else {
#ifdef WATTSOME_WINDOW
        backend_ = std::make_unique<eng::SdlBackend>();
#else
        error = "this build has no window backend; run with --headless";
        return false;
#endif
    }
    eng::BackendConfig config;
    config.screenPixels = options_.screen;
    config.onFirstPresent = presentedSignalFromEnvironment();
    if (!AppDelegate().applicationDidFinishLaunching(*backend_, config)) {
        error = "the game could not start its window or its scene";
        backend_.reset();
        return false;
    }
    // The window's stand-in for watching a video to its end.
    if (eng::Scene* scene = app.runningScene()) installRewardKey(*scene, host_);
    running_ = true;
    nextFrameAt_ = steadySeconds();
    return true;
}

void Session::frame() {
    // The wait comes before a frame, not after it: the first frame is shown as soon as the game
    // is up, and the last one is not followed by a pause before the run ends. The backend keeps
    // a still frame on screen without drawing it again, so the wait is all a still screen costs.
    if (backend_->realTime()) {
        double now = steadySeconds();
        if (nextFrameAt_ > now)
            std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt_ - now));
        else if (now - nextFrameAt_ > 0.25)
            nextFrameAt_ = now;  // far behind (a stall): do not race to catch up
        nextFrameAt_ += AppDelegate::kAnimationInterval;
    }
    advance(1);
}

void Session::advance(int steps) {
    eng::App& app = eng::App::instance();
    backend_->pollEvents(app);
    for (int i = 0; i < steps; ++i) app.step(AppDelegate::kAnimationInterval);
    backend_->draw(app.drawList());
    // Once the first frame is on screen (an offscreen window shows a frame as the next one is
    // drawn), what the title leads to is readied while the title shows; not before, so that the
    // start shares the machine with nothing of its own.
    if (frames_ < kFramesBeforePrefetch && frames_ + steps >= kFramesBeforePrefetch &&
        GameManager::_sm_SharedGameManager) {
        backend_->preload(GameManager::_sm_SharedGameManager->playScreenPictures());
    }
    if (GameManager* gm = GameManager::_sm_SharedGameManager)
        if (std::vector<std::string> ahead = gm->takePicturesAhead(); !ahead.empty())
            backend_->preload(ahead);
    frames_ += steps;
}

bool Session::quitRequested() const {
    return eng::App::instance().quitRequested();
}

bool Session::frameLimitReached() const {
    return options_.maxFrames > 0 && frames_ >= options_.maxFrames;
}

void Session::runUntilQuit() {
    while (!quitRequested() && !frameLimitReached()) frame();
}

DumpSources Session::dumpSources() const {
    DumpSources s;
    s.hostCalls = host_.calls();
    s.pluginCalls = games_.calls();
    s.pluginCalls.insert(s.pluginCalls.end(), ads_.calls().begin(), ads_.calls().end());
    s.openedLinks = host_.openedLinks();
    s.achievements = games_.achievements();
    return s;
}

void Session::shutdown() {
    if (!running_) return;
    running_ = false;
    eng::App& app = eng::App::instance();
    if (!app.settings().flush()) eng::log("the stored settings could not be written");
    // The scene goes while the stand-ins it talks to still exist.
    app.runScene(nullptr);
    host::setActivity(nullptr);
    host::clearCallbacks();
    GameServicesPlugin::setBackend(nullptr);
    setAdPluginBackend(nullptr);
    if (backend_) backend_->stop();
}
