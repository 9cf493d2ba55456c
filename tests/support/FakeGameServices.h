#pragma once
// Recording stand-ins of the plug-ins: game services the test drives by hand (connect, deliver a
// saved game), and the ad plug-ins, which only record.
#include <map>
#include <string>
#include <vector>

#include "platform/AdPlugins.h"
#include "platform/GameServices.h"

class FakeGameServices : public GameServicesBackend {
  public:
    struct Call {
        std::string call;
        std::vector<std::string> args;
    };

    void init() override { record("init"); }
    void signin() override { record("signin"); }
    void signout() override {
        record("signout");
        signedIn = false;
    }
    bool isSignedIn() const override { return signedIn; }
    void unlockAchievement(const std::string& name) override {
        record("unlockAchievement", {name});
        achievements.push_back(name);
    }
    void showAchievements() override { record("showAchievements"); }
    void loadAllGameData() override { record("loadAllGameData"); }
    void saveGameDataBinary(const std::string& name, const std::string& bytes) override {
        record("saveGameDataBinary", {name});
        saved[name] = bytes;
    }

    // The player is signed in from now on, and the listener hears of the connection.
    void connect();
    // The listener gets a loaded saved game.
    void deliverSavedGame(const std::string& name, const std::string& bytes);
    int count(const std::string& call) const;

    bool signedIn = false;
    std::vector<Call> calls;
    std::vector<std::string> achievements;
    std::map<std::string, std::string> saved;  // slot name -> bytes of the last save

  private:
    void record(const std::string& call, std::vector<std::string> args = {}) {
        calls.push_back({call, std::move(args)});
    }
};

class FakeAds : public AdPluginBackend {
  public:
    struct Call {
        std::string plugin, call;
        std::vector<std::string> args;
    };
    void onCall(const std::string& plugin, const std::string& call,
                const std::vector<std::string>& args) override {
        calls.push_back({plugin, call, args});
    }
    std::vector<Call> calls;
};
