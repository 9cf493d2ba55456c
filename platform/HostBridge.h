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

// What stands behind the bridge: the desktop stand-in, a recording fake in tests.
class HostActivity {
public:
    virtual ~HostActivity() = default;
    // Whether the method with that name and signature exists.
    virtual bool lookup(const std::string& method, const std::string& signature) const = 0;
    virtual void call(const std::string& method, const std::string& signature,
                      const std::vector<Arg>& args) = 0;
};

void setActivity(HostActivity* activity);  // not owned
HostActivity* activity();

// Looks the method up and calls it; false (and nothing else happens) when the lookup fails.
bool callStaticVoid(const std::string& method, const std::string& signature,
                    const std::vector<Arg>& args = {});

// Native callbacks, as the host delivers them (from any thread): queued for the game thread.
void AppActivity_ReciveAdId(const std::string& first, const std::string& second);
void AppActivity_ReciveAdIdforFirebase(const std::string& first, const std::string& second);
void AppActivity_RewardTypeCall(int type);
// Runs the queued callbacks; the game manager calls it every frame on the game thread.
void deliverCallbacks();

}  // namespace host
