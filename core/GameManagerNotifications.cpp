// Reminders that invite the player back, and the one sound helper every screen uses.
#include <string>

#include "core/GameManager.h"
#include "engine/App.h"
#include "platform/HostBridge.h"

namespace {
constexpr const char* kReminderTitle = "Time to Play!";
constexpr const char* kReminderMessage = "Let's make WATTSOME!";
constexpr long long kReminderSpacing = 20;  // seconds between two reminders
}  // namespace

const std::vector<int>& GameManager::reminderIds() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const std::vector<int> ids = {1, 2, 3, 5, 7, 14, 21, 28};
    return ids;
}

// The constructor calls this right after loading PushOff; called earlier, it would see the default
// false and schedule despite the player's setting.
void GameManager::fnNotificationSetting() {
    if (PushOff) return;
    const auto& ids = reminderIds();
    for (size_t k = 0; k < ids.size(); ++k) {
        long long t = static_cast<long long>(eng::App::instance().clock().now());
        // The place in the list sets the time, not the id: at clock 1000, id 1 is due at 1020 and
        // id 28, the eighth, at 1160.
        fnLocalNotificationSettingJNI(
            kReminderTitle, kReminderMessage, std::to_string(ids[k]),
            std::to_string(t + kReminderSpacing * static_cast<long long>(k + 1)));
    }
}

void GameManager::fnLocalNotificationSettingJNI(const std::string& title,
                                                const std::string& message, const std::string& id,
                                                const std::string& time) {
    // One empty part drops the whole request without a report.
    if (title.empty() || message.empty() || id.empty() || time.empty()) return;
    host::fnNotification(title, message, id, time);
}

void GameManager::fnLocalNotificationCancelJNI(const std::string& id) {
    if (id.empty()) return;
    host::fnNotificationCancel(id);
}

void GameManager::playEffect(const char* file) const {
    if (SoundOff || !file) return;
    eng::App::instance().audio().play(file, false, 1.0f, 0.0f, 1.0f);
}
