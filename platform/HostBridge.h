#pragma once
// The bridge to the host activity (AppActivity): the game calls its static methods by name and
// signature, looked up before every call; a call whose lookup fails is skipped. The host answers
// through three native callbacks, which are queued and delivered on the game thread.
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace host {

using Arg = std::variant<int, std::string>;

// One static method of the host: its name and its signature in the platform's notation.
struct Method {
    const char* name;
    const char* signature;
};

// Every method the game calls, with the signature it is looked up by.
const std::vector<Method>& methodTable();

// What stands behind the bridge: the desktop stand-in, a recording fake in tests.
class HostActivity {
  public:
    virtual ~HostActivity() = default;
    // Whether the method with that name and signature exists.
    virtual bool lookup(const std::string& method, const std::string& signature) const = 0;
    virtual void call(const std::string& method, const std::string& signature,
                      const std::vector<Arg>& args) = 0;
    // Runs on the game thread once a frame, before the queued callbacks are delivered, so a host
    // can answer a call on a later frame.
    virtual void poll() {}
    // The operating system the host runs on, as the support mail names it beside the release
    // that "getAdId" reports; a phone's host runs on Android.
    virtual std::string systemFamily() const { return "Android"; }
};

void setActivity(HostActivity* activity);  // not owned
HostActivity* activity();

// Looks the method up and calls it; false (and nothing else happens) when the lookup fails.
bool callStaticVoid(const std::string& method, const std::string& signature,
                    const std::vector<Arg>& args = {});

// The methods of the table, one call each; false when the lookup failed.
bool getAdId();
bool SendMail(const std::string& subject, const std::string& body);
bool GoReview();
bool KillApp();
bool fnNotification(const std::string& title, const std::string& message, const std::string& id,
                    const std::string& time);
bool fnNotificationCancel(const std::string& id);
bool fnGameAnalyticsResourceEventJNI(int flowType, const std::string& currency, int amount,
                                     const std::string& itemType, const std::string& itemId);
bool fnGameAnalyticsProgressionEventJNI(int status, const std::string& name1,
                                        const std::string& name2, const std::string& name3);

// Native callbacks, as the host delivers them (from any thread): queued for the game thread.
void AppActivity_ReciveAdId(const std::string& first, const std::string& second);
void AppActivity_ReciveAdIdforFirebase(const std::string& first, const std::string& second);
void AppActivity_RewardTypeCall(int type);
// Runs the queued callbacks; the game manager calls it every frame on the game thread.
void deliverCallbacks();
// Forgets callbacks not yet delivered (a new game in the same process starts clean).
void clearCallbacks();

}  // namespace host
