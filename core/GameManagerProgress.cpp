// The progress store: the record written after every change of stars or coins, read once at
// start, and merged from the cloud saved game, where every stage keeps the better of the two
// copies' stars. Coins are never taken from the cloud.
#include "core/GameManager.h"
#include "core/ProgressRecord.h"
#include "core/UserSaveData.h"
#include "engine/App.h"
#include "platform/GameServices.h"
#include "platform/PlayBoxListener.h"

void GameManager::Save_UserData() {
    // Built once, so the cloud slot and the stored settings get the same record.
    std::string record =
        progress::writeRecord(StageRecordsList, UserSaveData::getInstance()->Coins);
    if (GameServicesPlugin::isSignedIn())
        GameServicesPlugin::saveGameDataBinary(PlayBoxListener::kCloudSlot, record.data(),
                                               record.size());
    eng::Settings& settings = eng::App::instance().settings();
    settings.setString("UserMapData", record);
    settings.flush();
}

void GameManager::Save_UserData_Local() {
    eng::Settings& settings = eng::App::instance().settings();
    settings.setString("UserMapData",
                       progress::writeRecord(StageRecordsList, UserSaveData::getInstance()->Coins));
    settings.flush();
}

void GameManager::Read_UserData() {
    eng::App& app = eng::App::instance();
    // UserData.data only has to exist here; the progress itself comes from the UserMapData
    // setting. Without the file the return also skips set_RePosition.
    if (app.assets().fullPath("UserData.data").empty()) {
        app.messageBox().show("Name fail", "file name error");
        return;
    }
    std::string record = app.settings().getString("UserMapData");
    if (!record.empty()) {
        progress::ReadResult read = progress::readRecord(record, StageRecordsList);
        if (read.entriesSkipped > 0)
            eng::log("progress: skipped " + std::to_string(read.entriesSkipped) +
                     " damaged entries of the stored record");
        // IsSaveCoin starts true and drops after the first non-empty record, so a later read
        // leaves the coins alone unless the flag is set again. The larger amount wins: 30 held and
        // 50 stored give 50, while 60 held stay 60.
        if (IsSaveCoin) {
            UserSaveData* save = UserSaveData::getInstance();
            int stored = read.coins.value_or(0);
            if (save->Coins < stored) save->Coins = stored;
            IsSaveCoin = false;
        }
    }
    // Reached with an empty record too: this second fit applies the lowering that
    // initGameManager's first one leaves out.
    set_RePosition();
}

void GameManager::Read_UserData_Resetting(std::string& record) {
    if (!record.empty()) {
        progress::ReadResult read = progress::mergeRecord(record, StageRecordsList);
        if (read.entriesSkipped > 0)
            eng::log("progress: skipped " + std::to_string(read.entriesSkipped) +
                     " damaged entries of the cloud record");
    }
    // Runs for an empty cloud record as well, so this device's stars are still sent to the slot
    // when signed in.
    Save_UserData();
}
