// The save path under a hard kill: a child process starts the game and saves the progress in a
// loop (the coins count the saves); the test kills it with SIGKILL at a random moment, then the
// settings file must be whole and be the last save that finished or the one under way, and the
// next start must load it without setting anything aside. WATTSOME_KILLS sets how many kills
// (scripts/fuzz.sh runs a thousand).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "app/Session.h"
#include "core/GameManager.h"
#include "core/ProgressRecord.h"
#include "core/UserSaveData.h"
#include "engine/App.h"
#include "tests/engine/TempFolder.h"

namespace {

using testing_support::TempFolder;

constexpr int kFirstCoins = 1000;  // the coins of the first save; each save adds one

int killsToMake() {
    const char* v = std::getenv("WATTSOME_KILLS");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 100;
}

Options headless() {
    Options o;
    o.headless = true;
    o.assetsDir = WATTSOME_ASSETS_DIR;
    o.seed = 7;
    o.clock = 1'800'000'000;
    return o;
}

// The child: boots the game and saves for ever, telling the parent each save that is about to
// start (as -n) and each that has finished (as n).
[[noreturn]] void saveForever(const std::string& dataDir, int report, int firstCoins) {
    eng::setLogEnabled(false);
    Session session(headless(), dataDir);
    std::string error;
    if (!session.boot(error)) ::_exit(2);
    GameManager* gm = GameManager::_sm_SharedGameManager;
    for (int coins = firstCoins;; ++coins) {
        const int starting = -coins;
        if (::write(report, &starting, sizeof starting) != sizeof starting) ::_exit(3);
        UserSaveData::getInstance()->Coins = coins;
        gm->stageRecords()[coins % kPackageCount][coins % kStagesPerPackage].Stars = 1 + coins % 3;
        gm->Save_UserData();
        if (::write(report, &coins, sizeof coins) != sizeof coins) ::_exit(3);
    }
}

struct Reports {
    int finished = 0;  // the coins of the last save that finished (0: none)
    int started = 0;   // the coins of the last save that started
};

Reports readReports(int fd) {
    Reports r;
    int v = 0;
    while (::read(fd, &v, sizeof v) == static_cast<ssize_t>(sizeof v)) {
        if (v < 0)
            r.started = -v;
        else
            r.finished = v;
    }
    return r;
}

int storedCoins(const eng::Settings& s) {
    StageRecords records;
    progress::resetRecords(records);
    return progress::readRecord(s.getString("UserMapData"), records).coins.value_or(0);
}

TEST(KillTest, AKilledSaveLeavesTheOldOrTheNewFileWholeAndTheNextStartLoadsIt) {
    eng::setLogEnabled(false);
    TempFolder data;
    std::mt19937 rng(4242);
    const int kills = killsToMake();
    int previous = 0;  // what the file held before this round
    int midSave = 0;   // kills that landed while a save was under way
    for (int k = 0; k < kills; ++k) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const int first = previous ? previous + 1 : kFirstCoins;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            saveForever(data.path().string(), pipeEnds[1], first);
        }
        ::close(pipeEnds[1]);
        // The kill comes at a random time once the saves have begun: a start slowed by a busy
        // machine or the sanitizers must not swallow every kill.
        int firstReport = 0;
        ASSERT_EQ(::read(pipeEnds[0], &firstReport, sizeof firstReport),
                  static_cast<ssize_t>(sizeof firstReport))
            << "the saving child never began to save";
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 60000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself: " << status;
        Reports r = readReports(pipeEnds[0]);
        if (r.started == 0) r.started = -firstReport;
        ::close(pipeEnds[0]);
        if (r.started > r.finished) ++midSave;

        // Whole, and the old or the new one.
        eng::Settings file;
        file.open(data.file("settings.txt"));
        ASSERT_TRUE(file.setAsidePath().empty()) << "round " << k << ": the file was torn";
        ASSERT_TRUE(file.openError().empty()) << file.openError();
        const int coins = storedCoins(file);
        const int oldest = r.finished ? r.finished : previous;
        EXPECT_TRUE(coins == oldest || coins == r.started)
            << "round " << k << ": the file holds " << coins << ", the last finished save "
            << r.finished << ", the one under way " << r.started;
        EXPECT_FALSE(std::filesystem::exists(data.file("settings.txt.unreadable")));

        // The next start loads it.
        {
            Session next(headless(), data.path().string());
            std::string error;
            ASSERT_TRUE(next.boot(error)) << error;
            EXPECT_TRUE(next.settingsNote().empty()) << next.settingsNote();
            EXPECT_EQ(UserSaveData::getInstance()->Coins, std::max(20, coins));
            // Quit without a save of its own, so the next round goes on from this file.
            eng::App::instance().settings().open("");
        }
        previous = coins;
    }
    std::printf("kill test: %d kills survived, %d of them during a save\n", kills, midSave);
    EXPECT_GT(midSave, 0) << "no kill landed during a save: the test proves nothing";
    eng::setLogEnabled(true);
}

}  // namespace
