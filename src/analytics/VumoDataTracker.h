#pragma once
// The maker's own tracker: samples players once per run by the configured probability and
// posts the events and the login of sampled players to the maker's report host (EventReport).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "analytics/DataTracker.h"
#include "engine/android/JavaValue.h"
#include "framework/runtime/SingletonBehaviour.h"

namespace engine {
class JsonMapper;
}

namespace VumoGames::Tracking {

class VumoDataTracker : public SingletonBehaviour<VumoDataTracker>, public DataTracker {
public:
    // Each event is posted as {eventName, version, gamePackage, clientTime (UTC ms), deviceUDID,
    // userType, playerId, extendParams (the event's parameters as text, in order)}.
    // The record posted at login, fields in this order.
    struct LoginData {
        std::string device, deviceModel, operatingSystem, version, deviceIdfa, internet,
            gamePackage, deviceUDID, channel, AndroidID, IMEI, OAID, playerId, userType;
        void Map(engine::JsonMapper& m);
    };

    static inline bool IsRegister = false;
    static inline bool IsTrackInit = false;
    static inline bool shouldTrack = false;
    static inline std::map<std::string, std::string> userInfo;
    static inline std::map<std::string, std::string> allUserInfo;
    static constexpr const char* AtadInfoKey = "callbackInfo";
    static const std::vector<std::string> defaultAtadInfoParameters;
    static inline engine::JavaObjectPtr AHPlugin;

    // Start-up: fills the device information and registers the tracker (needs the engine).
    static void StartUp();
    // The base events, gated by the configuration's base switch.
    static void trackBase(const std::string& eventName, const TrackParams* parameters = nullptr);
    // An event straight to this tracker, without the fan-out (the debug ad source's shows).
    static void TrackDirect(const std::string& eventName);
    // The sampling draw in [0, 1]; replaceable so a run can be reproduced.
    static void SetRandomDraw(std::function<double()> draw);

    void init(const std::string&) override {}
    void login() override;
    void trackEvent(const std::string& eventName, const std::string& label,
                    const TrackParams* parameters, const TrackParams* atadInfoParameters) override;
    void trackLevel(const std::string&, const std::string&) override {}
    void userSet(const std::string&) override {}

    // Samples once, at the first frame after the remote configuration is present.
    void Update() override;

protected:
    void AwakeValidly() override;

private:
    static void Send(const std::string& eventName, const TrackParams* parameters,
                     const TrackParams* atadInfoParameters);
};

}  // namespace VumoGames::Tracking
