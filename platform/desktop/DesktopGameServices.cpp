/*
 * Plays the part of an online game service with local files. Requests do their file work at once,
 * but what the listener must hear is queued as a function and run by poll, so the game has to keep
 * polling to get its answers. init must run before achievements are unlocked, since it fills the
 * list that duplicates are checked against and decides whether the file may be written.
 */
#include "platform/desktop/DesktopGameServices.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/FileRead.h"
#include "engine/Services.h"
#include "platform/desktop/DataFiles.h"

namespace fs = std::filesystem;

namespace {
constexpr int kConnected = 1000;
}

DesktopGameServices::DesktopGameServices(std::string dataDir) : dataDir_(std::move(dataDir)) {}

std::string DesktopGameServices::cloudFolder() const {
    return (fs::path(dataDir_) / "cloud").string();
}
std::string DesktopGameServices::achievementsFile() const {
    return (fs::path(dataDir_) / "achievements.txt").string();
}

void DesktopGameServices::record(const std::string& call, std::vector<host::Arg> args) {
    calls_.push_back({"games", call, std::move(args)});
}

// The name must stay a single file name inside the cloud folder. "slot_1" passes; "../x" fails on
// its leading dot and "a/b" on the slash, which is not among the allowed characters.
bool DesktopGameServices::isSafeSlotName(const std::string& name) {
    if (name.empty() || name.size() > 64 || name[0] == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '_' || c == '-';
    });
}

void DesktopGameServices::init() {
    record("init");
    // The list and the flag are reset first, so a second init reloads the file instead of doubling
    // the entries.
    achievements_.clear();
    achievementsUnreadable_ = false;
    eng::FileRead file = eng::readWholeFile(achievementsFile());
    if (!file.bytes) {
        // What cannot be read now may still hold the player's unlocks: leave it as it is.
        achievementsUnreadable_ = !file.missing();
        if (achievementsUnreadable_)
            eng::log("game services: cannot read " + achievementsFile() + " (" + file.why() +
                     "); it is left alone this run");
        return;
    }
    std::istringstream in(*file.bytes);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) achievements_.push_back(line);
}

void DesktopGameServices::signin() {
    record("signin");
    answerLater([this](GameServicesListener* l) {
        // Set when the answer runs, not when sign-in is asked for, so the flag and the listener's
        // notice change on the same poll.
        signedIn_ = true;
        l->onConnectionStatusChanged(kConnected);
    });
}

void DesktopGameServices::signout() {
    record("signout");
    signedIn_ = false;
}

void DesktopGameServices::unlockAchievement(const std::string& name) {
    record("unlockAchievement", {name});
    if (std::find(achievements_.begin(), achievements_.end(), name) != achievements_.end()) return;
    achievements_.push_back(name);
    // Names are the game's own; one a line keeps the file readable.
    std::string line = name;
    // init reads one name a line, so a line break inside a name would come back as two
    // achievements.
    std::replace(line.begin(), line.end(), '\n', ' ');
    // The unlock is already in achievements_, so it counts for this run even though it is not
    // written.
    if (achievementsUnreadable_) return;
    if (!desktop::appendLine(achievementsFile(), line))
        eng::log("game services: could not write " + achievementsFile());
}

void DesktopGameServices::showAchievements() {
    record("showAchievements");
    eng::log("achievements unlocked: " + std::to_string(achievements_.size()));
    for (const std::string& a : achievements_) eng::log("  " + a);
}

void DesktopGameServices::loadAllGameData() {
    record("loadAllGameData");
    std::error_code ec;
    std::vector<SavedGame> games;
    // With ec given, a cloud folder that does not exist yet yields no entries instead of throwing.
    for (const auto& entry : fs::directory_iterator(cloudFolder(), ec)) {
        std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !isSafeSlotName(name)) continue;
        // writeFileAtomically writes to the slot's path plus ".tmp" first; one left behind by a
        // crash must not be offered as a saved game.
        if (name.size() > 4 && name.ends_with(".tmp")) continue;
        if (auto bytes = desktop::readFile(entry.path().string())) games.push_back({name, *bytes});
    }
    // Each answer holds its own copy of the game, because the local list is gone by the time poll
    // runs it. The listener's pointer refers to that copy and is valid only during the call.
    for (SavedGame& g : games)
        answerLater([g](GameServicesListener* l) { l->onLoadGameData(&g, ""); });
}

void DesktopGameServices::saveGameDataBinary(const std::string& name, const std::string& bytes) {
    record("saveGameDataBinary", {name, static_cast<int>(bytes.size())});
    std::string error;
    if (!isSafeSlotName(name))
        error = "bad slot name";
    else if (!desktop::writeFileAtomically((fs::path(cloudFolder()) / name).string(), bytes))
        error = "could not write the slot";
    // An empty error text stands for success, so refused names and failed writes reach the
    // listener by the same path.
    answerLater([error](GameServicesListener* l) { l->onSaveGameData(error.empty(), error); });
}

void DesktopGameServices::poll(GameServicesListener* listener) {
    std::vector<Answer> now;
    // Answers move one stage per poll: a request made before poll 1 goes from asked_ to due_ there
    // and runs in poll 2. Running them from a local list lets an answer make new requests, which
    // join asked_ without disturbing the loop.
    now.swap(due_);
    due_.swap(asked_);
    for (Answer& a : now) a(listener);
}
