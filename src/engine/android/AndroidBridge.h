#pragma once
// The desktop stand-in for the Java side: handlers registered per class and method answer the
// game's calls, every call is recorded for tests, and Java-to-game messages reach objects by
// name on the main thread. Thread-safe.
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/android/JavaValue.h"

namespace engine::AndroidBridge {

using Handler = std::function<JavaValue(const std::vector<JavaValue>& args)>;
using InstanceHandler =
    std::function<JavaValue(AndroidJavaObject& self, const std::vector<JavaValue>& args)>;

struct Call {
    std::string className, method;
    std::vector<JavaValue> args;
    bool isStatic = false;
};

// Replaces the handler of a method (an empty function removes it). An instance call without an
// instance handler falls back to the class's static handler of the same name.
void RegisterStatic(const std::string& className, const std::string& method, Handler handler);
void RegisterInstance(const std::string& className, const std::string& method,
                      InstanceHandler handler);
// Back to the desktop defaults: handlers, settings, the call log and the device id cache.
void Reset();

// The most recent calls (the oldest are dropped past a thousand).
std::vector<Call> Calls();
void ClearCalls();

// Dispatch used by AndroidJavaClass/AndroidJavaObject. An unknown method logs a warning naming
// the class and method (never the arguments) once, and answers nothing.
JavaValue InvokeStatic(const std::string& className, const std::string& method,
                       std::vector<JavaValue> args);
JavaValue InvokeInstance(AndroidJavaObject& self, const std::string& method,
                         std::vector<JavaValue> args);
JavaValue GetField(AndroidJavaObject& self, const std::string& field);

template <class T>
T CastResult(const JavaValue& value) {
    if constexpr (std::is_void_v<T>)
        (void)value;
    else
        return value.template As<T>();
}

// From any thread: at the start of the next frame, GameObject::Find(objectName) receives
// SendMessage(method, argument).
void SendMessage(std::string objectName, std::string method, std::string argument);

// The application's meta-data as the operator's settings give it (getAndroidMetaData).
void SetSetting(const std::string& key, const std::string& value);
std::optional<std::string> GetSetting(const std::string& key);

// The desktop's android_id: 16 random hex digits made once and kept in
// <persistentDataPath>/device_id.
std::string DeviceId();

}  // namespace engine::AndroidBridge
