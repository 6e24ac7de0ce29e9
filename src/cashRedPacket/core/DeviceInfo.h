#pragma once
// What the red-packet login requests say about the device.
#include <functional>
#include <string>

namespace vumo::cashRedPacket {

class DeviceInfo {
public:
    static DeviceInfo& Instance();

    std::string Device = "android";
    std::string DeviceType;     // device model
    std::string DeviceVersion;  // operating system
    std::string DeviceUDID;     // the engine's device id
    std::string DeviceIdfa;     // the Android id
    std::string AppVersion;

    // The device's IMEI from the platform bridge (empty where the platform has none).
    std::string IMEI() const;
    static inline std::function<std::string()> imeiSource;

private:
    DeviceInfo();
};

}  // namespace vumo::cashRedPacket
