// Stage progression: recording a clear and the queries behind locks, stars and counts. Whether a
// stage or package is open always follows from the stars; it is stored nowhere.
#include "core/GameManager.h"
#include "core/UserSaveData.h"
#include "platform/GameServices.h"

namespace {
const StageRecord* recordOf(const StageRecords& records, int package, int n) {
    if (package < 1 || package > kPackageCount || n < 1 || n > kStagesPerPackage) return nullptr;
    const auto& list = records[static_cast<size_t>(package - 1)];
    if (static_cast<int>(list.size()) < n) return nullptr;
    return &list[static_cast<size_t>(n - 1)];
}
}  // namespace

void GameManager::Save_MapClearData(int stars, int score) {
    const int p = UserSaveData::getInstance()->PackageIndex;
    const int s = NowLevel;
    if (p > kPackageCount || s > kStagesPerPackage || p < 1 || s < 1) return;
    auto& list = StageRecordsList[static_cast<size_t>(p - 1)];
    if (static_cast<int>(list.size()) < s) return;
    StageRecord& r = list[static_cast<size_t>(s - 1)];
    if (r.Stars == 0 && stars > 0) {
        if (s == kStagesPerPackage) {
            bIsNowPackageClear = true;
        } else if (p == 1 && GameServicesPlugin::isSignedIn()) {
            if (s == 10) GameServicesPlugin::unlockAchievement("Congrats");
            if (s == 3) GameServicesPlugin::unlockAchievement("First step");
        }
    }
    // A replay with a lower or equal score never lowers the stars within a run. The stored
    // record keeps no score, so a clear read back at start has best score 0: there only as many
    // stars or more replace it, or one poor replay after a restart would undo a 3-star clear.
    const bool scoreUnknown = r.BestScore == 0 && r.Stars > 0;
    if (scoreUnknown ? stars >= r.Stars : r.BestScore < score) r = StageRecord{s, stars, score};
    Save_UserData();
}

bool GameManager::getIsOpened_MapIndex(int package, int n) const {
    if (package > kPackageCount || n > kStagesPerPackage) return false;
    if (n <= 0) return true;
    const StageRecord* r = recordOf(StageRecordsList, package, n);
    return r && r->Stars != 0;
}

bool GameManager::getIsOpened_MapIndex(int package) const {
    if (package > kPackageCount) return false;
    if (package <= 1) return package == 1;
    // Unlike the clear count, which counts any stars other than 0, a package opens only on
    // stars above 0 in every stage of the one before.
    int cleared = 0;
    for (const StageRecord& r : StageRecordsList[static_cast<size_t>(package - 2)])
        if (r.Stars > 0) ++cleared;
    return cleared > kStagesPerPackage - 1;
}

int GameManager::getStarCount_MapIndex(int package, int n) const {
    const StageRecord* r = recordOf(StageRecordsList, package, n);
    return r ? r->Stars : 0;
}

int GameManager::getClearMapCount_MapSubIndex(int package) const {
    if (package < 1 || package > kPackageCount) return 0;
    int count = 0;
    for (const StageRecord& r : StageRecordsList[static_cast<size_t>(package - 1)])
        if (r.Stars != 0) ++count;
    return count;
}
