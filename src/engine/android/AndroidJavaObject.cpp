#include "engine/android/AndroidJavaObject.h"

#include "engine/android/AndroidJavaProxy.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

void AndroidJavaObject::Set(const std::string& field, JavaValue value) {
    std::lock_guard lock(mutex_);
    fields_[field] = std::move(value);
}

JavaValue AndroidJavaObject::Field(const std::string& field) const {
    std::lock_guard lock(mutex_);
    auto it = fields_.find(field);
    return it == fields_.end() ? JavaValue() : it->second;
}

JavaValue AndroidJavaProxy::Invoke(const std::string& method, const std::vector<JavaValue>&) {
    Log::Warning(Str("AndroidJavaProxy ", interfaceName_, " does not handle ", method));
    return {};
}

}  // namespace engine
