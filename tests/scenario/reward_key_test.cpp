// The window's reward key: the desktop's stand-in for a rewarded video watched to its end.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Options.h"
#include "app/RewardKey.h"
#include "app/Session.h"
#include "core/UserSaveData.h"
#include "engine/Services.h"
#include "tests/engine/TempFolder.h"
#include "ui/UIManager.h"

namespace {

void pushKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

int videoRewardEvents(const Session& session) {
    int n = 0;
    for (const CallRecord& c : session.dumpSources().hostCalls)
        if (c.call == "fnGameAnalyticsResourceEventJNI" && !c.args.empty() &&
            std::get<std::string>(c.args.back()) == "videoAd")
            ++n;
    return n;
}

TEST(RewardKey, F1InTheWindowIsAWatchedVideoAndOtherKeysAreNot) {
    static_assert(kRewardKey == eng::KeyCode::F1);
    eng::setLogEnabled(false);
    // SDL's dummy video driver with the software renderer loads no GL or EGL driver, whose own
    // allocations the sanitized build's leak check would report; keys reach the game the same way
    // with any driver.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    testing_support::TempFolder work;
    Options options;
    options.assetsDir = WATTSOME_ASSETS_DIR;
    options.seed = 1;
    options.clock = 1'800'000'000;
    Session session(options, work.path().string());
    std::string error;
    if (!session.boot(error)) GTEST_SKIP() << "no window backend: " << error;
    session.frame();

    // Held down, the key repeats; a video counts once, when the key is let go.
    pushKey(SDL_KEYDOWN, SDLK_F1);
    pushKey(SDL_KEYDOWN, SDLK_F1, true);
    pushKey(SDL_KEYUP, SDLK_F1);
    pushKey(SDL_KEYDOWN, SDLK_F2);
    pushKey(SDL_KEYUP, SDLK_F2);
    for (int i = 0; i < 3; ++i) session.frame();

    EXPECT_EQ(UserSaveData::getInstance()->Coins, 25);
    EXPECT_EQ(videoRewardEvents(session), 1);
    ASSERT_NE(UIManager::_sm_SharedUIManager, nullptr);
    auto shown = UIManager::_sm_SharedUIManager->visibleWindowNames();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "UIEffect_GiftAd"), shown.end());
    session.shutdown();
    eng::setLogEnabled(true);
}

}  // namespace
