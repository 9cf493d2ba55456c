// The host bridge: the method table, lookups before every call, and the queue that brings the
// host's callbacks onto the game thread. The queue is the one place where another thread may
// reach the game, so it alone takes a lock.
#include "platform/HostBridge.h"

#include <mutex>

#include "core/GameManager.h"
#include "engine/Services.h"
#include "platform/SupportMail.h"

namespace host {

namespace {

constexpr const char* kVoid = "()V";
constexpr const char* kString1 = "(Ljava/lang/String;)V";
constexpr const char* kString2 = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kString4 =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kResourceEvent =
    "(ILjava/lang/String;ILjava/lang/String;Ljava/lang/String;)V";
constexpr const char* kProgressionEvent =
    "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

HostActivity* g_activity = nullptr;

// Guards g_queue alone; g_activity is read and written without it.
std::mutex g_queueMutex;
std::vector<std::function<void()>> g_queue;

void enqueue(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(g_queueMutex);
    g_queue.push_back(std::move(fn));
}

// Compares names by content and takes the first match, so two methods of one name with different
// signatures could not be told apart. The pointer returned is to a string literal and stays valid.
const char* signatureOf(const char* name) {
    for (const Method& m : methodTable())
        if (std::string(m.name) == name) return m.signature;
    return "";
}

bool callByName(const char* name, const std::vector<Arg>& args = {}) {
    return callStaticVoid(name, signatureOf(name), args);
}

}  // namespace

// A wrapper below finds its signature only through this table, so a new host method needs an entry
// here spelled exactly as the wrapper spells it.
const std::vector<Method>& methodTable() {
    static const std::vector<Method> table = {
        {"getAdId", kVoid},
        {"SendMail", kString2},
        {"GoReview", kVoid},
        {"KillApp", kVoid},
        {"fnNotification", kString4},
        {"fnNotificationCancel", kString1},
        {"fnGameAnalyticsResourceEventJNI", kResourceEvent},
        {"fnGameAnalyticsProgressionEventJNI", kProgressionEvent},
    };
    return table;
}

void setActivity(HostActivity* activity) {
    g_activity = activity;
}
HostActivity* activity() {
    return g_activity;
}

bool callStaticVoid(const std::string& method, const std::string& signature,
                    const std::vector<Arg>& args) {
    // A missing activity and an unknown method end the same way: a log line and false. The lookup
    // runs on every call, so a changed activity takes effect at once.
    if (!g_activity || !g_activity->lookup(method, signature)) {
        eng::log("host: no method " + method + " " + signature + "; call skipped");
        return false;
    }
    g_activity->call(method, signature, args);
    // True says that the call was handed over, not that the host succeeded: call() returns
    // nothing.
    return true;
}

bool getAdId() {
    return callByName("getAdId");
}
bool SendMail(const std::string& subject, const std::string& body) {
    return callByName("SendMail", {subject, body});
}
bool GoReview() {
    return callByName("GoReview");
}
bool KillApp() {
    return callByName("KillApp");
}
bool fnNotification(const std::string& title, const std::string& message, const std::string& id,
                    const std::string& time) {
    return callByName("fnNotification", {title, message, id, time});
}
bool fnNotificationCancel(const std::string& id) {
    return callByName("fnNotificationCancel", {id});
}
bool fnGameAnalyticsResourceEventJNI(int flowType, const std::string& currency, int amount,
                                     const std::string& itemType, const std::string& itemId) {
    // Each value becomes an int or a string Arg, in the order kResourceEvent lists them: int,
    // string, int, string, string.
    return callByName("fnGameAnalyticsResourceEventJNI",
                      {flowType, currency, amount, itemType, itemId});
}
bool fnGameAnalyticsProgressionEventJNI(int status, const std::string& name1,
                                        const std::string& name2, const std::string& name3) {
    return callByName("fnGameAnalyticsProgressionEventJNI", {status, name1, name2, name3});
}

void AppActivity_ReciveAdId(const std::string& first, const std::string& second) {
    // The strings are captured by copy because the callback runs later, when the caller's own may
    // be gone.
    enqueue([first, second] { SendSupportMail(first, second); });
}

void AppActivity_ReciveAdIdforFirebase(const std::string& first, const std::string& second) {
    enqueue([first, second] { eng::log("ReciveAdIdforFirebase " + first + " " + second); });
}

void AppActivity_RewardTypeCall(int type) {
    enqueue([type] {
        // Checked when the callback runs, not when it is queued, as the manager may come or go in
        // between.
        if (GameManager::_sm_SharedGameManager)
            GameManager::_sm_SharedGameManager->get_AD_Reward_Type(type);
    });
}

void deliverCallbacks() {
    // Polled before the queue is taken, so what the host queues during poll() is delivered in this
    // same round. It must stay outside the lock: enqueue takes the same non-recursive mutex.
    if (g_activity) g_activity->poll();
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        // The swap empties g_queue and keeps the lock short. The callbacks then run unlocked, so
        // they may call enqueue themselves without a deadlock.
        batch.swap(g_queue);
    }
    // What a callback queues now waits for the next frame.
    for (auto& fn : batch) fn();
}

void clearCallbacks() {
    std::lock_guard<std::mutex> lock(g_queueMutex);
    // Reaches only what is still in g_queue; a batch that deliverCallbacks has already taken out
    // runs to its end.
    g_queue.clear();
}

}  // namespace host
