#pragma once
// The event-log plugin, driven through its Java class.
#include <string>

namespace VumoGames::Tracking {

class RangersAppLogPlugin {
public:
    static constexpr const char* kClass = "cn.vumo.plugin.RangersAppLogPlugin";

    static void Init(const std::string& appid, const std::string& channel);
    static void SetLogEnabled(bool enable);
    static void SetEnablePlay(bool state);
    static void SetUserProperty(const std::string& value, const std::string& key);
    static void SetUserUniqueID(const std::string& id);
    static void SetLogEvent(const std::string& eventName, const std::string& jsonParams);
    // Made on first use and kept.
    static const std::string& GetRangersAppLogPlugin();
};

}  // namespace VumoGames::Tracking
