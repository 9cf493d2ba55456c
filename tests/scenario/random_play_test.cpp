// Random play: a seeded stream of taps on what a player sees, random taps and drags, the back
// key, rewards, sign-ins and sign-outs, stage solutions, and restarts of the game on the same
// data folder, through the real program's session and desktop stand-ins. After every event the
// player's numbers must make sense; at every restart what was stored must read back whole; over
// the run every window must be reached and every screen must have been left again.
// WATTSOME_RANDOM_PLAY_EVENTS sets the length (scripts/fuzz.sh plays a million events) and
// WATTSOME_RANDOM_PLAY_SEED the seed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "app/Script.h"
#include "app/Session.h"
#include "board/CLightMap.h"
#include "board/rules/MapFile.h"
#include "core/GameManager.h"
#include "core/ProgressRecord.h"
#include "core/UserSaveData.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Menu.h"
#include "platform/GameServices.h"
#include "ui/UIManager.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLifeEvents = 1500;      // events played on one data folder
constexpr int kRestartOneIn = 250;     // a restart on the same folder, on average
constexpr int kStuckFrames = 60 * 30;  // input closed this long is a hang
constexpr int kLeftAtLeastAfter = 4;   // a screen entered this often must have been left

const std::vector<std::string> kEveryWindow = {"UIMainHud",
                                               "UIGameResult",
                                               "UISelectMap",
                                               "UIFirstPage",
                                               "UIEffect_GiftAd",
                                               "UIEffect_GiftBox",
                                               "UIEffect_PackClear",
                                               "UIPopup_Option",
                                               "UIPopup_Google",
                                               "UIPopup_GoogleSignIn",
                                               "UIAskBox"};

long eventsToPlay() {
    const char* v = std::getenv("WATTSOME_RANDOM_PLAY_EVENTS");
    const long n = v ? std::atol(v) : 0;
    return n > 0 ? n : 12000;
}

// Where a life starts: a stored record with these stages cleared and a resume point, so that
// the gift boxes, the sign-in question and the package's end come within reach.
struct Start {
    int clearedPackages;  // packages cleared whole, from 1
    int clearedStages;    // then stages 1..N of the next package
    int resumeStage, resumePackage;
    bool signsIn;  // a player who never signs in is asked to after stage 21
};
const Start kStarts[] = {
    {0, 0, 0, 0, true}, {0, 20, 21, 1, false}, {1, 59, 60, 2, true}, {6, 59, 60, 7, true}};

std::string seededSettings(const Start& s, std::mt19937& rng) {
    StageRecords records;
    progress::resetRecords(records);
    for (int p = 0; p < kPackageCount; ++p)
        for (int st = 0; st < kStagesPerPackage; ++st)
            if (p < s.clearedPackages || (p == s.clearedPackages && st < s.clearedStages))
                records[p][st].Stars = 1 + static_cast<int>(rng() % 3);
    return progress::writeRecord(records, static_cast<int>(rng() % 60));
}

// A fresh data folder on a memory file system where there is one: the game syncs every save,
// and a million events would otherwise spend their time waiting for the disk.
class DataFolder {
  public:
    DataFolder() {
        static int count = 0;
        const fs::path base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        path_ = base / ("wattsome-random-play-" + std::to_string(::getpid()) + "-" +
                        std::to_string(++count));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~DataFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    fs::path path_;
};

struct Seen {
    int entered = 0;
    bool left = false;
};

class RandomPlayer {
  public:
    RandomPlayer(uint32_t seed) : rng_(seed) {}

    void play(long events) {
        for (long e = 0; e < events; ++e) {
            if (e % kLifeEvents == 0)
                newLife(static_cast<int>(e / kLifeEvents));
            else if (rng_() % kRestartOneIn == 0)
                restart();
            event();
            check();
            if (::testing::Test::HasFatalFailure()) return;
            ++played_;
        }
        session_->shutdown();
    }

    long played() const { return played_; }
    const std::map<std::string, Seen>& screens() const { return screens_; }
    const std::set<std::string>& windowsSeen() const { return windowsSeen_; }
    int restarts() const { return restarts_; }

  private:
    // --- Lives and restarts ----------------------------------------------------------------------
    void newLife(int n) {
        if (session_) session_->shutdown();
        session_.reset();
        data_ = std::make_unique<DataFolder>();
        const Start& s = kStarts[static_cast<size_t>(n) % std::size(kStarts)];
        signsIn_ = s.signsIn;
        bestStars_.fill(0);
        if (s.resumeStage > 0) {
            eng::Settings settings;
            settings.open(data_->file("settings.txt"));
            settings.setString("UserMapData", seededSettings(s, rng_));
            settings.setInt("PlayMapIndex", s.resumeStage);
            settings.setInt("PlayPackageIndex", s.resumePackage);
            ASSERT_TRUE(settings.flush());
        }
        boot();
        if (s.resumeStage > 0) continueAndSolve();
    }

    // A returning player's first moves: Play once the title is up, then the stage's solution.
    // That brings the gift box, the sign-in question and the package's end within one life.
    void continueAndSolve() {
        frames(60 * 5);
        tap({eng::App::instance().visibleOrigin().x + eng::App::instance().visibleSize().width / 2,
             eng::App::instance().visibleOrigin().y +
                 eng::App::instance().visibleSize().height / 2.2f});
        frames(60 * 2);
        if (CLightMap* board = playableBoard()) solve(board);
        // The clear's effects, then the result screen and what it opens after its count-up.
        for (int i = 0; i < 60 * 10 && !isShown("UIGameResult") && !isShown("UIEffect_GiftBox");
             ++i)
            frames(1);
        frames(60 * 2);
    }

    void boot() {
        Options o;
        o.headless = true;
        o.assetsDir = WATTSOME_ASSETS_DIR;
        o.seed = static_cast<uint32_t>(rng_());
        o.clock = 1'800'000'000 + static_cast<std::time_t>(rng_() % 100000);
        session_ = std::make_unique<Session>(o, data_->path().string());
        std::string error;
        ASSERT_TRUE(session_->boot(error)) << error;
        lastScreen_.clear();
        closedFrames_ = 0;
    }

    // What a restart must find again: the stored settings as the run left them, and the stars
    // and coins of every stage as they were.
    void restart() {
        ++restarts_;
        GameManager* gm = GameManager::_sm_SharedGameManager;
        ASSERT_NE(gm, nullptr);
        const StageRecords before = gm->stageRecords();
        const bool clearUnderWay =
            gm->getLightMap() && gm->getLightMap()->getbClear() && !isShown("UIGameResult");
        const int coins = UserSaveData::getInstance()->Coins;
        session_->shutdown();
        const auto stored = eng::App::instance().settings().values();
        eng::Settings reread;
        reread.open(data_->file("settings.txt"));
        ASSERT_TRUE(reread.setAsidePath().empty());
        ASSERT_EQ(reread.values(), stored) << "the settings file does not read back as written";
        StageRecords fromFile;
        progress::resetRecords(fromFile);
        progress::ReadResult read = progress::readRecord(reread.getString("UserMapData"), fromFile);
        // The gift box's coins are saved with the clear they belong to, once the box and the
        // clear's effects are over; a quit before that loses both, and the box comes again.
        if (read.coins && !clearUnderWay) {
            EXPECT_EQ(*read.coins, coins) << "coins changed without being saved on " << lastScreen_;
        }

        session_.reset();
        boot();
        GameManager* again = GameManager::_sm_SharedGameManager;
        ASSERT_NE(again, nullptr);
        for (int p = 0; p < kPackageCount; ++p)
            for (int s = 0; s < kStagesPerPackage; ++s)
                ASSERT_EQ(again->stageRecords()[p][s].Stars, before[p][s].Stars)
                    << "package " << p + 1 << " stage " << s + 1 << " after a restart";
        if (!clearUnderWay) {
            EXPECT_EQ(UserSaveData::getInstance()->Coins, std::max(20, coins));
        }
    }

    // --- Events ----------------------------------------------------------------------------------
    int pick(int n) { return static_cast<int>(rng_() % static_cast<uint32_t>(n)); }
    float within(float lo, float hi) {
        return lo + (hi - lo) * static_cast<float>(rng_() % 10001) / 10000.0f;
    }

    // The frames an event took: a hang shows as input that stays closed.
    void noteFrames(int n) {
        UIManager* ui = UIManager::_sm_SharedUIManager;
        closedFrames_ = ui && !ui->getInputReady() ? closedFrames_ + n : 0;
        // Overlays that close by themselves count as reached when they were on screen.
        if (ui)
            for (const std::string& w : ui->visibleWindowNames()) windowsSeen_.insert(w);
        ASSERT_LT(closedFrames_, kStuckFrames) << "input stayed closed on " << screenName();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            session_->frame();
            noteFrames(1);
        }
    }
    // Touches and keys go through the scripted-play runner, as a script's lines would.
    void play(ScriptCommand c) {
        const uint64_t before = session_->frames();
        std::string error;
        ASSERT_EQ(runScript(*session_, {c}, error), 0) << error;
        noteFrames(static_cast<int>(session_->frames() - before));
    }
    void tap(eng::Vec2 p) {
        ScriptCommand c;
        c.kind = ScriptCommand::Tap;
        c.numbers = {p.x, p.y};
        play(c);
    }
    void drag(ScriptCommand::Kind kind, eng::Vec2 a, eng::Vec2 b, int moves) {
        ScriptCommand c;
        c.kind = kind;
        c.numbers = {a.x, a.y, b.x, b.y};
        c.moves = moves;
        play(c);
    }
    void backKey() {
        ScriptCommand c;
        c.kind = ScriptCommand::KeyBack;
        play(c);
    }

    eng::Vec2 randomPoint() {
        const eng::Vec2 o = eng::App::instance().visibleOrigin();
        const eng::Size s = eng::App::instance().visibleSize();
        return {within(o.x, o.x + s.width), within(o.y, o.y + s.height)};
    }

    // Centres of every visible, enabled button a player could press.
    std::vector<eng::Vec2> buttons() {
        std::vector<eng::Vec2> out;
        std::function<void(eng::Node*)> walk = [&](eng::Node* n) {
            if (!n->isVisible()) return;
            const bool pressable =
                (dynamic_cast<eng::MenuItemImage*>(n) &&
                 static_cast<eng::MenuItemImage*>(n)->isEnabled()) ||
                (dynamic_cast<eng::Button*>(n) && static_cast<eng::Button*>(n)->isEnabled());
            if (pressable) {
                const eng::Size s = n->getContentSize();
                out.push_back(n->convertToWorldSpace({s.width / 2, s.height / 2}));
            }
            for (const auto& c : n->children()) walk(c.get());
        };
        if (eng::Scene* scene = eng::App::instance().runningScene()) walk(scene);
        return out;
    }

    CLightMap* playableBoard() {
        GameManager* gm = GameManager::_sm_SharedGameManager;
        UIManager* ui = UIManager::_sm_SharedUIManager;
        CLightMap* board = gm ? gm->getLightMap() : nullptr;
        if (!board || !ui || !ui->getInputReady() || board->getBulbCount() == 0) return nullptr;
        const std::vector<std::string> windows = ui->visibleWindowNames();
        if (windows.empty() || windows.back() != "UIMainHud") return nullptr;
        return board;
    }

    // Lays the stage's stored solution, as a player who knows it would.
    void solve(CLightMap* board) {
        const UserSaveData* save = UserSaveData::getInstance();
        std::optional<std::string> text = eng::App::instance().assets().read(
            "map/" + std::to_string(save->PackageIndex) + "/" +
            std::to_string(GameManager::_sm_SharedGameManager->getNowLevel()) + ".map");
        if (!text) return;
        for (const rules::WireRecord& w : rules::parseMap(*text).wires) {
            for (int i = 0; i < (w.type == 100 ? 1 : 2); ++i) {
                if (GameManager::_sm_SharedGameManager->getLightMap() != board) return;
                drag(ScriptCommand::DragCell, eng::Vec2(w.x1, w.y1), eng::Vec2(w.x2, w.y2), 4);
                frames(2);
            }
        }
    }

    void event() {
        const int roll = pick(100);
        CLightMap* board = playableBoard();
        if (board && UserSaveData::getInstance()->MoveCount == 0 && roll < 30) return solve(board);
        if (roll < 55) {
            std::vector<eng::Vec2> targets = buttons();
            if (!targets.empty())
                return tap(targets[static_cast<size_t>(pick(static_cast<int>(targets.size())))]);
            return tap(randomPoint());
        }
        if (roll < 63) return tap(randomPoint());
        if (roll < 72) {
            if (board) {
                const eng::Vec2 a(pick(9), pick(9)), b(pick(9), pick(9));
                return drag(ScriptCommand::DragCell, a, b, 1 + pick(8));
            }
            return drag(ScriptCommand::Drag, randomPoint(), randomPoint(), 1 + pick(8));
        }
        if (roll < 78) return backKey();
        if (roll < 81) {
            session_->host().reportRewardedVideo(pick(4));
            return frames(1);
        }
        if (roll < 84 && signsIn_) {
            GameServicesPlugin::signin();
            return frames(1);
        }
        if (roll < 86) {
            GameServicesPlugin::signout();
            return frames(1);
        }
        frames(1 + pick(pick(4) == 0 ? 240 : 30));
    }

    static bool isShown(const std::string& window) {
        UIManager* ui = UIManager::_sm_SharedUIManager;
        if (!ui) return false;
        for (const std::string& w : ui->visibleWindowNames())
            if (w == window) return true;
        return false;
    }

    // --- Invariants ------------------------------------------------------------------------------
    std::string screenName() {
        UIManager* ui = UIManager::_sm_SharedUIManager;
        std::string name;
        if (ui)
            for (const std::string& w : ui->visibleWindowNames())
                name += (name.empty() ? "" : "+") + w;
        return name.empty() ? "(nothing)" : name;
    }

    // Stars are only ever won, except that a replay of the stage in play records its own result.
    void checkNoStarsTakenAway(GameManager& gm) {
        const int playing = (UserSaveData::getInstance()->PackageIndex - 1) * kStagesPerPackage +
                            gm.getNowLevel() - 1;
        for (int p = 0; p < kPackageCount; ++p)
            for (int s = 0; s < kStagesPerPackage; ++s) {
                int& best = bestStars_[static_cast<size_t>(p * kStagesPerPackage + s)];
                const int now = gm.stageRecords()[p][s].Stars;
                if (p * kStagesPerPackage + s != playing) {
                    ASSERT_GE(now, best) << "package " << p + 1 << " stage " << s + 1
                                         << " lost stars on " << screenName();
                }
                best = now;
            }
    }

    void check() {
        const UserSaveData* save = UserSaveData::getInstance();
        ASSERT_GE(save->Coins, 0);
        ASSERT_TRUE(save->PackageIndex >= 1 && save->PackageIndex <= kPackageCount)
            << save->PackageIndex;
        ASSERT_TRUE(save->StageIndex >= 1 && save->StageIndex <= kStagesPerPackage)
            << save->StageIndex;
        GameManager* gm = GameManager::_sm_SharedGameManager;
        ASSERT_NE(gm, nullptr);
        for (const auto& list : gm->stageRecords()) {
            ASSERT_EQ(list.size(), static_cast<size_t>(kStagesPerPackage));
            for (const StageRecord& r : list) ASSERT_TRUE(r.Stars >= 0 && r.Stars <= 3) << r.Stars;
        }
        checkNoStarsTakenAway(*gm);
        if (UIManager* ui = UIManager::_sm_SharedUIManager)
            for (const std::string& w : ui->visibleWindowNames()) windowsSeen_.insert(w);
        const std::string now = screenName();
        if (now != lastScreen_) {
            if (!lastScreen_.empty()) screens_[lastScreen_].left = true;
            ++screens_[now].entered;
            lastScreen_ = now;
        }
    }

    std::mt19937 rng_;
    std::unique_ptr<DataFolder> data_;
    std::unique_ptr<Session> session_;
    std::map<std::string, Seen> screens_;
    std::set<std::string> windowsSeen_;
    std::string lastScreen_;
    std::array<int, kPackageCount * kStagesPerPackage> bestStars_{};  // this life's, per stage
    int closedFrames_ = 0;
    bool signsIn_ = true;
    int restarts_ = 0;
    long played_ = 0;
};

TEST(RandomPlay, EveryScreenIsReachedAndLeftAndNothingStoredIsLost) {
    eng::setLogEnabled(false);
    const char* seed = std::getenv("WATTSOME_RANDOM_PLAY_SEED");
    RandomPlayer player(seed ? static_cast<uint32_t>(std::strtoul(seed, nullptr, 10)) : 20261224);
    const long events = eventsToPlay();
    player.play(events);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(player.played(), events);
    for (const std::string& w : kEveryWindow)
        EXPECT_TRUE(player.windowsSeen().count(w)) << w << " was never reached";
    for (const auto& [screen, seen] : player.screens()) {
        if (seen.entered >= kLeftAtLeastAfter) {
            EXPECT_TRUE(seen.left)
                << screen << " was entered " << seen.entered << " times and never left";
        }
    }
    std::printf("random play: %ld events, %d restarts, %zu screens\n", player.played(),
                player.restarts(), player.screens().size());
    eng::setLogEnabled(true);
}

}  // namespace
