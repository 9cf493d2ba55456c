#pragma once
// Boots the whole game headless, as the program does, with recording fakes behind the host
// bridge and the plug-ins, a fresh data folder and settings file, a fixed seed and clock. Steps
// frames of 1/60 s and plays touches and keys the way a player would. One harness at a time;
// its destructor leaves the process as it found it.
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Services.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/FakeGameServices.h"
#include "tests/support/FakeHost.h"

// The texts of the visible labels under a node, in tree order.
std::vector<std::string> visibleLabels(const eng::Node* root);

class GameManager;
class UIManager;
class CLightMap;
class UserSaveData;

struct GameOptions {
    std::string assetsDir = WATTSOME_ASSETS_DIR;
    std::string dataDir;  // empty: a temporary folder of the harness's own
    eng::Size screen{480, 800};
    uint32_t seed = 1;
    std::time_t clock = 1'800'000'000;
    std::function<void(eng::Settings&)> presetSettings;  // runs before boot
    // Runs before boot, after the fakes are installed (remove host methods, sign in, ...).
    std::function<void(FakeHost&, FakeGameServices&)> presetFakes;
};

class GameHarness {
  public:
    explicit GameHarness(GameOptions options = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    void step(int frames = 1);
    void wait(double seconds);  // in 1/60 s steps

    void tap(eng::Vec2 world);
    void drag(eng::Vec2 a, eng::Vec2 b, int moves = 10);
    void press(eng::Vec2 world);
    void moveTo(eng::Vec2 world);
    void release(eng::Vec2 world);
    eng::Vec2 cellCentre(int x, int y);  // world position of a board cell
    void tapCell(int x, int y);
    void dragCell(int x1, int y1, int x2, int y2, int moves = 10);
    void key(eng::KeyCode k = eng::KeyCode::Back);

    GameManager* gm();
    UIManager* ui();
    CLightMap* board();
    UserSaveData* save();
    std::vector<std::string> visibleWindows();  // class names in drawing order
    bool isVisible(const std::string& windowClass);
    eng::Settings& settings();
    const std::vector<eng::SoundPlay>& sounds();
    const std::vector<eng::MessageBoxCall>& messageBoxes();
    FakeHost& host() { return host_; }
    FakeGameServices& games() { return games_; }
    FakeAds& ads() { return ads_; }
    const std::string& dataDir() const { return dataDir_; }

    // Finds a visible, enabled menu item or button by the picture it shows (normal picture asset
    // name) and taps its centre; false when there is none. With several, the last drawn wins.
    bool tapPicture(const std::string& normalPicture);
    // Its world centre, when there is one.
    bool findPicture(const std::string& normalPicture, eng::Vec2* centre);

  private:
    std::unique_ptr<testing_support::TempFolder> temp_;
    std::string dataDir_;
    FakeHost host_;
    FakeGameServices games_;
    FakeAds ads_;
    eng::HeadlessBackend backend_;
};
