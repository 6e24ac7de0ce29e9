#pragma once
// Posts each new engine error or exception, with a block of device information, to the error
// host's "/MusicError" when the remote configuration switches reporting on: at most one every
// 0.1 s and never an error already posted. Thread-safe.
#include <functional>
#include <string>

#include "engine/core/Log.h"

namespace VumoGames::Net {

class ErrorReport {
public:
    static constexpr float messageUpdateSendInterval = 0.1f;  // seconds between two errors
    static constexpr int timeOut = 5000;                      // milliseconds
    static constexpr const char* kPath = "/MusicError";

    // At application load: Init, then listen to every engine log message.
    static void DoSomething();
    // Builds the device block once and forgets the posted errors.
    static void Init();
    // The error host's base address (no trailing "/"); nothing is posted while it is empty.
    static void SetHost(std::string baseUrl);
    // Where the device block reads the Android id and the IMEI (the device bridge); the
    // defaults are the engine's Android stand-in and none. Identifiers are never logged.
    static void SetDeviceIdSources(std::function<std::string()> androidId,
                                   std::function<std::string()> imei);
    // Whether reporting is on; the default asks the loaded remote configuration.
    static void SetEnabledSource(std::function<bool()> enabled);

    static void CSLogErrorHandler(const std::string& condition, const std::string& stackTrace,
                                  engine::LogLevel type);
    // The rate and repeat filter, then the post.
    static void AddError(const std::string& condition, const std::string& stackTrace);

    // Stops listening and forgets everything (a new run in tests).
    static void Shutdown();
};

}  // namespace VumoGames::Net
