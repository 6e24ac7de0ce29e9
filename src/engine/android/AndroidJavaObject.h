#pragma once
// Java classes and objects as the game addresses them by name; on the desktop the calls are
// answered by the handlers registered with AndroidBridge.
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/android/AndroidBridge.h"
#include "engine/android/JavaValue.h"

namespace engine {

class AndroidJavaClass {
public:
    explicit AndroidJavaClass(std::string className) : className_(std::move(className)) {}
    const std::string& className() const { return className_; }

    template <class T = void, class... A>
    T CallStatic(const std::string& method, const A&... args) const {
        return AndroidBridge::CastResult<T>(
            AndroidBridge::InvokeStatic(className_, method, {JavaValue(args)...}));
    }
    // Static fields answer through the handler registered under the field's name.
    template <class T>
    T GetStatic(const std::string& field) const {
        return AndroidBridge::CastResult<T>(AndroidBridge::InvokeStatic(className_, field, {}));
    }

private:
    std::string className_;
};

class AndroidJavaObject {
public:
    // Construction is recorded as the call "<init>"; a handler registered for it may set fields.
    template <class... A>
    explicit AndroidJavaObject(std::string className, const A&... args)
        : className_(std::move(className)) {
        AndroidBridge::InvokeInstance(*this, "<init>", {JavaValue(args)...});
    }
    AndroidJavaObject(const AndroidJavaObject&) = delete;
    AndroidJavaObject& operator=(const AndroidJavaObject&) = delete;

    const std::string& className() const { return className_; }

    template <class T = void, class... A>
    T Call(const std::string& method, const A&... args) {
        return AndroidBridge::CastResult<T>(
            AndroidBridge::InvokeInstance(*this, method, {JavaValue(args)...}));
    }
    // A handler registered under the field's name answers first, then the object's own fields.
    template <class T>
    T Get(const std::string& field) {
        return AndroidBridge::CastResult<T>(AndroidBridge::GetField(*this, field));
    }
    void Set(const std::string& field, JavaValue value);
    // The object's own field, without going through the handlers (none when unset).
    JavaValue Field(const std::string& field) const;

private:
    std::string className_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, JavaValue> fields_;
};

}  // namespace engine
