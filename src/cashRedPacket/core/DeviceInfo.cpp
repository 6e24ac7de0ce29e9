#include "cashRedPacket/core/DeviceInfo.h"

#include "engine/android/AndroidBridge.h"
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
    DeviceIdfa = DeviceUDID;
    AppVersion = engine::Application::version();
}

std::string DeviceInfo::IMEI() const {
    return imeiSource ? imeiSource() : std::string();
}

}  // namespace vumo::cashRedPacket
