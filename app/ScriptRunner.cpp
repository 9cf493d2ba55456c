// Running a script's commands on the game, one frame at a time.
#include <cmath>
#include <functional>

#include "app/Dump.h"
#include "app/Script.h"
#include "app/Session.h"
#include "board/CLightMap.h"
#include "core/GameManager.h"
#include "engine/App.h"
#include "platform/GameServices.h"
#include "platform/desktop/DataFiles.h"

namespace {

// Turns parsed script commands into injected touches and keys, calls on the session's host and
// services, written files and game frames. runScript gives the commands in order to one Runner;
// run answers with an empty string or a problem text, and the first problem ends the script. Each
// injected input is followed by a frame, so the game steps with it before the next one comes.
// Frames all go through frames(), which stops once the session has ended.
class Runner {
  public:
    Runner(Session& s, const std::function<void()>& runFrame) : session_(s), runFrame_(runFrame) {}

    // Empty when the command ran.
    std::string run(const ScriptCommand& c) {
        const auto& n = c.numbers;
        switch (c.kind) {
            case ScriptCommand::Wait:
                // Seconds become frames of 1/60 s, rounded to the nearest: 0.5 gives 30, and 0.01
                // gives 0.6 and so 1. A zero or negative wait runs none.
                frames(static_cast<long long>(std::llround(n[0] * 60)));
                return "";
            case ScriptCommand::Tap:
                tap(at(n[0], n[1]));
                return "";
            case ScriptCommand::Drag:
                drag(at(n[0], n[1]), at(n[2], n[3]), c.moves);
                return "";
            case ScriptCommand::TapCell:
            case ScriptCommand::DragCell:
                return onCells(c);
            case ScriptCommand::KeyBack:
                // Press and release get a frame each, so that they reach the game in separate
                // steps.
                eng::App::instance().injectKey(eng::KeyCode::Back, true);
                frames(1);
                eng::App::instance().injectKey(eng::KeyCode::Back, false);
                frames(1);
                return "";
            case ScriptCommand::Dump:
                // No frame runs here: the dump holds the state the previous command left.
                if (!desktop::writeFileAtomically(c.file, dumpState(session_.dumpSources())))
                    return "cannot write " + c.file;
                return "";
            case ScriptCommand::Screenshot:
                if (!session_.backend().screenshot(c.file))
                    return "cannot write the screenshot " + c.file +
                           " (screenshots need the window backend)";
                return "";
            case ScriptCommand::Reward:
                // As the host reports a rewarded video; it arrives on the next frame.
                session_.host().reportRewardedVideo(static_cast<int>(n[0]));
                frames(1);
                return "";
            case ScriptCommand::SignIn:
                GameServicesPlugin::signin();
                frames(1);
                return "";
            case ScriptCommand::SignOut:
                GameServicesPlugin::signout();
                frames(1);
                return "";
            case ScriptCommand::Quit:
                eng::App::instance().requestQuit();
                return "";
        }
        return "";
    }

    bool ended() const { return session_.quitRequested() || session_.frameLimitReached(); }

  private:
    static eng::Vec2 at(double x, double y) {
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    void frames(long long count) {
        // The end is tested before each frame: with a limit of 100 and 90 frames done, a wait of
        // 60 runs only 10.
        for (long long i = 0; i < count && !ended(); ++i) {
            if (runFrame_)
                runFrame_();
            else
                session_.frame();
        }
    }

    void touch(eng::TouchPhase phase, eng::Vec2 p) {
        eng::App::instance().injectTouch(phase, p);
        frames(1);
    }

    void tap(eng::Vec2 p) {
        touch(eng::TouchPhase::Began, p);
        touch(eng::TouchPhase::Ended, p);
    }

    void drag(eng::Vec2 a, eng::Vec2 b, int moves) {
        touch(eng::TouchPhase::Began, a);
        // Evenly spaced, the last one at b: 4 moves land at 1/4, 2/4, 3/4 and the end. With 0
        // moves the touch goes straight from a to its release at b.
        for (int i = 1; i <= moves; ++i)
            touch(eng::TouchPhase::Moved,
                  a + (b - a) * (static_cast<float>(i) / static_cast<float>(moves)));
        touch(eng::TouchPhase::Ended, b);
    }

    std::string onCells(const ScriptCommand& c) {
        GameManager* gm = GameManager::_sm_SharedGameManager;
        CLightMap* board = gm ? gm->getLightMap() : nullptr;
        if (!board) return "there is no board";
        // i is where a cell's pair of numbers starts, so a drag's second cell is cell(2).
        auto cell = [&](size_t i) {
            return board->cellCentreInWorld(static_cast<int>(c.numbers[i]),
                                            static_cast<int>(c.numbers[i + 1]));
        };
        // Both ends of a drag become points before its first frame runs.
        if (c.kind == ScriptCommand::TapCell)
            tap(cell(0));
        else
            drag(cell(0), cell(2), c.moves);
        return "";
    }

    Session& session_;
    // Only a reference: the function must outlive the Runner, which holds as runScript keeps the
    // Runner local.
    const std::function<void()>& runFrame_;
};

}  // namespace

int runScript(Session& session, const std::vector<ScriptCommand>& commands, std::string& error,
              const std::function<void()>& runFrame) {
    Runner runner(session, runFrame);
    for (const ScriptCommand& c : commands) {
        // A quit or the frame limit is no failure: the remaining commands are skipped and the
        // result is 0.
        if (runner.ended()) break;
        std::string problem = runner.run(c);
        if (!problem.empty()) {
            error = "line " + std::to_string(c.line) + ": " + problem;
            return 1;
        }
    }
    return 0;
}
