#include "analytics/RangersAppLogPlugin.h"

#include <exception>

#include "engine/android/AndroidJavaObject.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace VumoGames::Tracking {
namespace {

template <class... A>
void Call(const char* method, const A&... args) {
    try {
        engine::AndroidJavaClass(RangersAppLogPlugin::GetRangersAppLogPlugin())
            .CallStatic(method, args...);
    } catch (const std::exception& ex) {
        engine::Log::Error(engine::Str("RangersAppLogPlugin ", method, " failed: ", ex.what()));
    }
}

}  // namespace

const std::string& RangersAppLogPlugin::GetRangersAppLogPlugin() {
    static const std::string className = kClass;
    return className;
}

void RangersAppLogPlugin::Init(const std::string& appid, const std::string& channel) {
    Call("Init", appid, channel);
}
void RangersAppLogPlugin::SetLogEnabled(bool enable) {
    Call("setEnableLog", enable);
}
void RangersAppLogPlugin::SetEnablePlay(bool state) {
    Call("setEnablePlay", state);
}
void RangersAppLogPlugin::SetUserProperty(const std::string& value, const std::string& key) {
    Call("setUserProperty", value, key);
}
void RangersAppLogPlugin::SetUserUniqueID(const std::string& id) {
    Call("setUserUniqueID", id);
}
void RangersAppLogPlugin::SetLogEvent(const std::string& eventName, const std::string& jsonParams) {
    Call("logEvent", eventName, jsonParams);
}

}  // namespace VumoGames::Tracking
