// Events that make no sense never reach the host: a wrong flow type or status, or an empty name.
#include "platform/Analytics.h"

#include "platform/HostBridge.h"

GameAnalytics* GameAnalytics::getInstance() {
    // Built on the first call and kept until the process ends, so callers must not delete the
    // pointer they get.
    static GameAnalytics instance;
    return &instance;
}

void GameAnalytics::fnGameAnalyticsResourceEventJNI(int flowType, const std::string& currency,
                                                    int amount, const std::string& itemType,
                                                    const std::string& itemId) {
    // One empty text is enough to drop the event, and no log line tells of it. The amount is not
    // checked here and goes on as given.
    if (currency.empty() || itemType.empty() || itemId.empty()) return;
    if (flowType != GAME_ANALYTICS_FLOW_SOURCE && flowType != GAME_ANALYTICS_FLOW_SINK) return;
    host::fnGameAnalyticsResourceEventJNI(flowType, currency, amount, itemType, itemId);
}

void GameAnalytics::fnGameAnalyticsProgressionEventJNI(int status, const std::string& name1,
                                                       const std::string& name2,
                                                       const std::string& name3) {
    if (name1.empty() || name2.empty() || name3.empty()) return;
    // A range test is enough because the statuses run 1, 2, 3 without a gap: 0 and 4 are dropped.
    // A new status has to extend that run and move the upper bound.
    if (status < GAME_ANALYTICS_PROGRESSION_START || status > GAME_ANALYTICS_PROGRESSION_COMPLETE)
        return;
    host::fnGameAnalyticsProgressionEventJNI(status, name1, name2, name3);
}
