#pragma once
// Engine log: levels, a global switch, listeners receiving (text, stack trace, level).
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

namespace Log {
using Listener =
    std::function<void(const std::string& text, const std::string& stackTrace, LogLevel)>;

// Off switches every level but errors and exceptions, which always reach listeners.
void SetEnabled(bool enabled);
bool Enabled();
// Minimum level written to stderr (listeners see everything that passes the switch).
void SetConsoleLevel(LogLevel level);
int AddListener(Listener listener);
void RemoveListener(int id);

void Write(LogLevel level, std::string_view text, std::string_view stackTrace = {});
inline void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
inline void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
inline void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

}  // namespace Log

// Says a repeated condition once, and again when it changes: a line is written only when it
// differs from the last one given to this object under the same key (one key per thing whose
// state is told, e.g. one ad source). Thread-safe.
class ChangeLog {
public:
    // True when the line was written.
    bool Write(LogLevel level, std::string_view key, std::string_view text);
    bool Info(std::string_view text) { return Write(LogLevel::Info, {}, text); }
    bool Info(std::string_view key, std::string_view text) {
        return Write(LogLevel::Info, key, text);
    }
    // The next line of every key is written whatever it says.
    void Reset();

private:
    std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> last_;
};

}  // namespace engine
