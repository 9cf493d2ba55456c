#pragma once
// The game-services plug-in facade (sign-in, achievements, the cloud saved game). Static
// operations on the game thread; answers come back through the registered listener, also on the
// game thread. What stands behind it (the desktop stand-in, a test fake, a phone's service) is
// an implementation of GameServicesBackend.
#include <string>
#include <vector>

struct SavedGame {
    std::string name;
    std::string bytes;  // as many bytes as the slot holds
};

class GameServicesListener {
  public:
    virtual ~GameServicesListener() = default;
    virtual void onConnectionStatusChanged(int status) = 0;  // 1000: connected
    virtual void onLoadGameData(const SavedGame* game, const std::string& error) = 0;
    virtual void onSaveGameData(bool success, const std::string& error) = 0;
    virtual void onGameData(const std::string& action, const std::string& name,
                            const std::string& data, const std::string& error) {
        (void)action, (void)name, (void)data, (void)error;
    }
};

class GameServicesBackend {
  public:
    virtual ~GameServicesBackend() = default;
    virtual void init() = 0;
    virtual void signin() = 0;
    virtual void signout() = 0;
    virtual bool isSignedIn() const = 0;
    virtual void unlockAchievement(const std::string& name) = 0;
    virtual void showAchievements() = 0;
    virtual void loadAllGameData() = 0;
    virtual void saveGameDataBinary(const std::string& name, const std::string& bytes) = 0;
    // Called every frame by the game so answers arrive on the game thread on a later frame.
    virtual void poll(GameServicesListener* listener) { (void)listener; }
};

class GameServicesPlugin {
  public:
    static void setBackend(GameServicesBackend* backend);  // not owned
    static GameServicesBackend* backend();
    static void setListener(GameServicesListener* listener);
    static GameServicesListener* listener();
    static void init();
    static void signin();
    static void signout();
    static bool isSignedIn();
    static void unlockAchievement(const std::string& name);
    static void showAchievements();
    static void loadAllGameData();
    static void saveGameDataBinary(const std::string& name, const char* bytes, size_t length);
    static void poll();
};
