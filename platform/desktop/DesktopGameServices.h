#pragma once
// Game services on a desktop: sign-in succeeds on a later frame (status 1000 to the listener);
// the cloud saved games are files in the data folder's cloud/ (written atomically);
// achievements are kept in achievements.txt, one name a line, and listed in the log by
// showAchievements. A file that is there but cannot be read is left alone for the run. Every call
// is recorded.
#include <functional>
#include <string>
#include <vector>

#include "platform/GameServices.h"
#include "platform/desktop/CallRecord.h"

class DesktopGameServices : public GameServicesBackend {
  public:
    explicit DesktopGameServices(std::string dataDir);

    void init() override;
    void signin() override;
    void signout() override;
    bool isSignedIn() const override { return signedIn_; }
    void unlockAchievement(const std::string& name) override;
    void showAchievements() override;
    void loadAllGameData() override;
    void saveGameDataBinary(const std::string& name, const std::string& bytes) override;
    void poll(GameServicesListener* listener) override;

    const std::vector<CallRecord>& calls() const { return calls_; }
    const std::vector<std::string>& achievements() const { return achievements_; }
    std::string cloudFolder() const;

    // Slot names become file names: letters, digits, '.', '_' and '-', not starting with '.'.
    static bool isSafeSlotName(const std::string& name);

  private:
    using Answer = std::function<void(GameServicesListener*)>;
    void record(const std::string& call, std::vector<host::Arg> args = {});
    void answerLater(Answer a) { asked_.push_back(std::move(a)); }
    std::string achievementsFile() const;

    std::string dataDir_;
    bool signedIn_ = false;
    std::vector<CallRecord> calls_;
    std::vector<std::string> achievements_;
    bool achievementsUnreadable_ = false;  // the file is there but could not be read
    std::vector<Answer> asked_;            // asked this frame
    std::vector<Answer> due_;              // answered on the next poll
};
