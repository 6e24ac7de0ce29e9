#pragma once
// What the red-packet login requests say about the device.
#include <functional>
#include <map>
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

    // The device block of a request: "PlayerToken", "timestamp" (seconds since the application
    // started), "Device", "DeviceType", "DeviceVersion", "DeviceUDID", "DeviceIdfa",
    // "Appversion". It holds the session token: never log it.
    std::map<std::string, std::string> GetBaseParameters() const;
    // The preference "NormalToken" when set, else "VisitorToken" when set, else "FirstIn".
    static std::string GetPlayerToken();
    static inline std::function<std::string()> imeiSource;

private:
    DeviceInfo();
};

}  // namespace vumo::cashRedPacket
