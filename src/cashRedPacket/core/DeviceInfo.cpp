/*
 * Gathers the device's identity once, on the first call of Instance, and builds the parameter
 * block of a request from it; the player token and the timestamp are read anew for each block.
 */
#include "cashRedPacket/core/DeviceInfo.h"

#include "engine/android/AndroidBridge.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Application.h"

namespace vumo::cashRedPacket {

DeviceInfo& DeviceInfo::Instance() {
    static DeviceInfo info;
    return info;
}

DeviceInfo::DeviceInfo() {
    DeviceType = "desktop";
    DeviceVersion = engine::Application::platform();
    DeviceUDID = engine::AndroidBridge::DeviceId();
    // Both id parameters carry the same value.
    DeviceIdfa = DeviceUDID;
    AppVersion = engine::Application::version();
}

std::string DeviceInfo::IMEI() const {
    // Calling an empty std::function would throw, so an unset source gives an empty string.
    return imeiSource ? imeiSource() : std::string();
}

std::string DeviceInfo::GetPlayerToken() {
    // The order is the priority, and presence alone decides: a stored but empty NormalToken still
    // wins over VisitorToken.
    for (const char* key : {"NormalToken", "VisitorToken"})
        if (engine::PlayerPrefs::HasKey(key)) return engine::PlayerPrefs::GetString(key);
    return "FirstIn";
}

std::map<std::string, std::string> DeviceInfo::GetBaseParameters() const {
    return {
        {"PlayerToken", GetPlayerToken()},
        {"timestamp", engine::Str(float(engine::Time::realtimeSinceStartup()))},
        {"Device", Device},
        {"DeviceType", DeviceType},
        {"DeviceVersion", DeviceVersion},
        {"DeviceUDID", DeviceUDID},
        {"DeviceIdfa", DeviceIdfa},
        {"Appversion", AppVersion},
    };
}

}  // namespace vumo::cashRedPacket
