#pragma once
// A game-side implementation of a Java interface, handed to Java code that calls it back.
#include <string>
#include <vector>

#include "engine/android/JavaValue.h"

namespace engine {

class AndroidJavaProxy {
public:
    explicit AndroidJavaProxy(std::string interfaceName)
        : interfaceName_(std::move(interfaceName)) {}
    virtual ~AndroidJavaProxy() = default;
    const std::string& interfaceName() const { return interfaceName_; }

    // Called by the Java side, possibly on another thread. Unhandled methods log and answer
    // nothing.
    virtual JavaValue Invoke(const std::string& method, const std::vector<JavaValue>& args);

private:
    std::string interfaceName_;
};

}  // namespace engine
