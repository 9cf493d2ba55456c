#pragma once
// The host activity on a desktop:
//  - "getAdId" answers on a later frame through ReciveAdId with the system's name and the
//    game's version;
//  - "SendMail" opens a mailto: link to the support address, "GoReview" the game's web page,
//    each through the launcher (xdg-open with an argument vector, never a shell);
//  - "KillApp" ends the run (App::requestQuit; the program flushes the settings);
//  - reminders and analytics events become JSON lines in reminders.jsonl / analytics.jsonl of
//    the data folder;
//  - a rewarded video (the script's `reward N`, the window's reward key) is reported back
//    through RewardTypeCall, as a phone's host does when a video has been watched.
// Every call is recorded.
#include <sys/types.h>
#include <functional>
#include <string>
#include <vector>

#include "platform/HostBridge.h"
#include "platform/desktop/CallRecord.h"

class DesktopHost : public host::HostActivity {
  public:
    // Opens a link; false when it could not. The default runs xdg-open.
    using Launcher = std::function<bool(const std::string& url)>;
    static constexpr const char* kGameVersion = "1.0.0";
    static constexpr const char* kSupportAddress = "support@wattsome.example";
    static constexpr const char* kGamePage = "https://wattsome.example/";

    // Keeps one JSON line of a record file (reminders.jsonl, analytics.jsonl); the default
    // appends it to that file in the data folder.
    using LineWriter = std::function<void(const std::string& file, const std::string& line)>;
    explicit DesktopHost(std::string dataDir, Launcher launcher = {});
    ~DesktopHost() override;
    // A page opens links and keeps its records its own way (the browser build).
    void setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }
    void setLineWriter(LineWriter writer) { lineWriter_ = std::move(writer); }

    bool lookup(const std::string& method, const std::string& signature) const override;
    void call(const std::string& method, const std::string& signature,
              const std::vector<host::Arg>& args) override;
    void poll() override;

    // The host's report of a watched rewarded video of this type; the game hears of it on the
    // game thread's next delivery of callbacks.
    void reportRewardedVideo(int type);

    const std::vector<CallRecord>& calls() const { return calls_; }
    // The links handed to the launcher, in order.
    const std::vector<std::string>& openedLinks() const { return opened_; }

    // "mailto:" link with the subject and body percent-encoded.
    static std::string mailtoLink(const std::string& subject, const std::string& body);
    // RFC 3986 unreserved characters stay, every other byte becomes %XX.
    static std::string percentEncode(const std::string& text);
    // The system's name and release, as uname reports them.
    static std::string systemName();

  private:
    bool launch(const std::string& url);
    bool spawnXdgOpen(const std::string& url);
    void reapChildren(bool wait);
    void record(const std::string& line, const char* file);

    std::string dataDir_;
    Launcher launcher_;
    LineWriter lineWriter_;
    std::vector<CallRecord> calls_;
    std::vector<std::string> opened_;
    int adIdRequests_ = 0;  // asked this frame
    int adIdAnswers_ = 0;   // to answer on the next poll
    std::vector<pid_t> children_;
};
