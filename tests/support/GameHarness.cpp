/*
 * Runs the game headless for tests: it resets the shared eng::App, points it at an assets folder
 * and a data folder, installs the recording fakes and launches AppDelegate on a headless backend.
 * Input is injected into the app and followed by a frame step, so it has been played by the time
 * the call returns. Results are read back through the app's services and the shared manager
 * pointers, which may be null. Those pointers and the plug-in backends are process-wide, so they
 * are cleared both before a boot and after the app is torn down.
 */
#include "tests/support/GameHarness.h"

#include <cmath>
#include <filesystem>

#include "board/CLightMap.h"
#include "core/AppDelegate.h"
#include "core/GameManager.h"
#include "core/UserSaveData.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "platform/AdPlugins.h"
#include "platform/GameServices.h"
#include "platform/HostBridge.h"
#include "ui/UIManager.h"

namespace {

// Detaches the fakes and nulls the shared manager pointers without deleting what they point to.
// Both callers therefore reset the app first, while the old scene can still reach its managers.
void forgetProcessState() {
    host::setActivity(nullptr);
    host::clearCallbacks();
    GameServicesPlugin::setBackend(nullptr);
    GameServicesPlugin::setListener(nullptr);
    setAdPluginBackend(nullptr);
    AdMobPlugin::setListener(nullptr);
    UnityAdsPlugin::setListener(nullptr);
    UserSaveData::getInstance()->reset();
    GameManager::_sm_SharedGameManager = nullptr;
    UIManager::_sm_SharedUIManager = nullptr;
}

// Pre-order walk of the running scene's visible part.
void walkVisible(eng::Node* n, const std::function<void(eng::Node*)>& fn) {
    // A hidden node ends the walk for its whole subtree, so a visible child under it is not
    // reported.
    if (!n->isVisible()) return;
    fn(n);
    for (const auto& c : n->children()) walkVisible(c.get(), fn);
}

eng::Vec2 worldCentre(const eng::Node* n) {
    eng::Size s = n->getContentSize();
    return n->convertToWorldSpace({s.width / 2, s.height / 2});
}

}  // namespace

std::vector<std::string> visibleLabels(const eng::Node* root) {
    std::vector<std::string> out;
    if (!root) return out;
    walkVisible(const_cast<eng::Node*>(root), [&](eng::Node* n) {
        if (auto* label = dynamic_cast<eng::Label*>(n)) out.push_back(label->getString());
    });
    return out;
}

GameHarness::GameHarness(GameOptions options) {
    eng::App& app = eng::App::instance();
    app.reset();
    eng::setLogEnabled(false);
    forgetProcessState();

    app.assets().setRoot(options.assetsDir);
    // temp_ owns the harness's own folder for as long as the harness lives. A folder named by the
    // caller is created when needed and not removed here, so two harnesses in turn can use the
    // same one.
    if (options.dataDir.empty()) {
        temp_ = std::make_unique<testing_support::TempFolder>();
        dataDir_ = temp_->path().string();
    } else {
        dataDir_ = options.dataDir;
        std::filesystem::create_directories(dataDir_);
    }
    app.settings().open((std::filesystem::path(dataDir_) / "settings.txt").string());
    if (options.presetSettings) options.presetSettings(app.settings());
    app.random().seed(options.seed);
    app.clock().setFixed(options.clock);

    host::setActivity(&host_);
    GameServicesPlugin::setBackend(&games_);
    setAdPluginBackend(&ads_);
    // Runs after the fakes are installed but before the launch, so the start-up code already meets
    // the changed fakes.
    if (options.presetFakes) options.presetFakes(host_, games_);

    eng::BackendConfig config;
    config.screenPixels = options.screen;
    AppDelegate().applicationDidFinishLaunching(backend_, config);
}

GameHarness::~GameHarness() {
    eng::App::instance().reset();  // the scene and the game manager go first
    forgetProcessState();
    eng::setLogEnabled(true);
}

void GameHarness::step(int frames) {
    for (int i = 0; i < frames; ++i) eng::App::instance().step(eng::App::kFrame);
}

void GameHarness::wait(double seconds) {
    // Rounds to the nearest whole frame: 0.5 s gives 30 frames, 0.01 s gives 0.6 and so 1, 0.005 s
    // gives 0.3 and so none.
    step(static_cast<int>(std::lround(seconds * 60)));
}

// Each touch phase gets a frame of its own, so a tap takes two frames.
void GameHarness::press(eng::Vec2 world) {
    eng::App::instance().injectTouch(eng::TouchPhase::Began, world);
    step();
}

void GameHarness::moveTo(eng::Vec2 world) {
    eng::App::instance().injectTouch(eng::TouchPhase::Moved, world);
    step();
}

void GameHarness::release(eng::Vec2 world) {
    eng::App::instance().injectTouch(eng::TouchPhase::Ended, world);
    step();
}

void GameHarness::tap(eng::Vec2 world) {
    press(world);
    release(world);
}

void GameHarness::drag(eng::Vec2 a, eng::Vec2 b, int moves) {
    press(a);
    for (int i = 1; i <= moves; ++i) {
        // The moves are evenly spaced and end at b with t = 1. With 10 moves the first lands a
        // tenth of the way and the whole drag takes 12 frames; with 0 the touch goes from press to
        // release without a move.
        float t = static_cast<float>(i) / static_cast<float>(moves);
        moveTo(a + (b - a) * t);
    }
    release(b);
}

eng::Vec2 GameHarness::cellCentre(int x, int y) {
    CLightMap* b = board();
    // Without a board this is a default Vec2, and tapCell would still tap there, so a test needs a
    // board before it uses cells.
    return b ? b->cellCentreInWorld(x, y) : eng::Vec2{};
}

void GameHarness::tapCell(int x, int y) {
    tap(cellCentre(x, y));
}

void GameHarness::dragCell(int x1, int y1, int x2, int y2, int moves) {
    drag(cellCentre(x1, y1), cellCentre(x2, y2), moves);
}

void GameHarness::key(eng::KeyCode k) {
    eng::App::instance().injectKey(k, true);
    step();
    eng::App::instance().injectKey(k, false);
    step();
}

GameManager* GameHarness::gm() {
    return GameManager::_sm_SharedGameManager;
}
UIManager* GameHarness::ui() {
    return UIManager::_sm_SharedUIManager;
}
CLightMap* GameHarness::board() {
    return gm() ? gm()->getLightMap() : nullptr;
}
UserSaveData* GameHarness::save() {
    return UserSaveData::getInstance();
}

std::vector<std::string> GameHarness::visibleWindows() {
    return ui() ? ui()->visibleWindowNames() : std::vector<std::string>{};
}

bool GameHarness::isVisible(const std::string& windowClass) {
    for (const auto& name : visibleWindows())
        if (name == windowClass) return true;
    return false;
}

eng::Settings& GameHarness::settings() {
    return eng::App::instance().settings();
}
const std::vector<eng::SoundPlay>& GameHarness::sounds() {
    return eng::App::instance().audio().played();
}
const std::vector<eng::MessageBoxCall>& GameHarness::messageBoxes() {
    return eng::App::instance().messageBox().shown();
}

bool GameHarness::findPicture(const std::string& normalPicture, eng::Vec2* centre) {
    eng::Scene* scene = eng::App::instance().runningScene();
    if (!scene) return false;
    bool found = false;
    walkVisible(scene, [&](eng::Node* n) {
        const eng::Sprite* normal = nullptr;
        if (auto* item = dynamic_cast<eng::MenuItemImage*>(n); item && item->isEnabled())
            normal = item->getNormalImage();
        else if (auto* button = dynamic_cast<eng::Button*>(n); button && button->isEnabled())
            normal = button->getNormalImage();
        // This leaves the lambda only: the walk goes on, so a later match overwrites the centre
        // and the last in tree order wins.
        if (!normal || normal->getTexture() != normalPicture) return;
        found = true;
        if (centre) *centre = worldCentre(n);
    });
    return found;
}

bool GameHarness::tapPicture(const std::string& normalPicture) {
    eng::Vec2 at;
    if (!findPicture(normalPicture, &at)) return false;
    tap(at);
    return true;
}
