#pragma once
// The analytics object: events go to the host, only when their values make sense.
#include <string>

enum GAME_ANALYTICS_FLOW_TYPE { GAME_ANALYTICS_FLOW_SOURCE = 1, GAME_ANALYTICS_FLOW_SINK = 2 };
enum GAME_ANALYTICS_PROGRESSION_STATUS {
    GAME_ANALYTICS_PROGRESSION_START = 1,
    GAME_ANALYTICS_PROGRESSION_FAIL = 2,
    GAME_ANALYTICS_PROGRESSION_COMPLETE = 3,
};

class GameAnalytics {
  public:
    static GameAnalytics* getInstance();
    // Sent only for flow type 1 or 2 and non-empty currency, item type and item id.
    void fnGameAnalyticsResourceEventJNI(int flowType, const std::string& currency, int amount,
                                         const std::string& itemType, const std::string& itemId);
    // Sent only for status 1..3 and three non-empty names.
    void fnGameAnalyticsProgressionEventJNI(int status, const std::string& name1,
                                            const std::string& name2, const std::string& name3);
};
