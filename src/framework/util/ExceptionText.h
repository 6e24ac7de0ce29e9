#pragma once
// The text of the exception being handled, for log lines written inside a catch block.
#include <exception>
#include <string>

namespace VumoGames::Utils {

// Only inside a catch block: "unknown error" for an exception that is no std::exception.
inline std::string ExceptionText() {
    try {
        throw;
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace VumoGames::Utils
