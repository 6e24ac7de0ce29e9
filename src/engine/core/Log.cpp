/*
 * Sends log lines to stderr and to registered listeners, and lets ChangeLog drop repeated lines
 * before they get that far. All settings and listeners sit in one process-wide state built on
 * first use. Its mutex guards the listener list and the id counter, while the two atomics are read
 * without it.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine::Log {
namespace {
struct State {
    std::mutex mutex;
    std::vector<std::pair<int, Listener>> listeners;
    int nextId = 1;
    std::atomic<bool> enabled{true};
    std::atomic<int> consoleLevel{int(LogLevel::Info)};
};
State& S() {
    static State s;
    return s;
}
// Set per thread, so a listener's own log lines still reach stderr but skip the listeners, while
// other threads deliver normally.
thread_local bool inListener = false;
const char* Tag(LogLevel l) {
    switch (l) {
        case LogLevel::Info:
            return "I";
        case LogLevel::Warning:
            return "W";
        case LogLevel::Error:
            return "E";
        case LogLevel::Exception:
            return "X";
    }
    return "?";
}
}  // namespace

void SetEnabled(bool enabled) {
    S().enabled = enabled;
}
bool Enabled() {
    return S().enabled;
}
void SetConsoleLevel(LogLevel level) {
    S().consoleLevel = int(level);
}

int AddListener(Listener listener) {
    std::lock_guard lock(S().mutex);
    int id = S().nextId++;
    S().listeners.emplace_back(id, std::move(listener));
    return id;
}

void RemoveListener(int id) {
    std::lock_guard lock(S().mutex);
    std::erase_if(S().listeners, [id](auto& p) { return p.first == id; });
}

void Write(LogLevel level, std::string_view text, std::string_view stackTrace) {
    auto& s = S();
    if (!s.enabled && level < LogLevel::Error) return;
    if (int(level) >= s.consoleLevel)
        std::fprintf(stderr, "[%s] %.*s\n", Tag(level), int(text.size()), text.data());
    if (inListener) return;  // a listener that logs must not recurse into the listeners
    // Listeners run from a copy with the mutex released, so they may add or remove listeners
    // without deadlock. A listener removed meanwhile by another thread can still get this line.
    std::vector<Listener> copy;
    {
        std::lock_guard lock(s.mutex);
        if (s.listeners.empty()) return;
        copy.reserve(s.listeners.size());
        for (auto& p : s.listeners) copy.push_back(p.second);
    }
    inListener = true;
    std::string t(text), st(stackTrace);
    for (auto& l : copy) l(t, st, level);
    inListener = false;
}

}  // namespace engine::Log

namespace engine {

bool ChangeLog::Write(LogLevel level, std::string_view key, std::string_view text) {
    {
        std::lock_guard lock(mutex_);
        auto it = last_.find(key);
        // A new key skips the comparison, so even an empty first text is written.
        if (it == last_.end())
            it = last_.emplace(std::string(key), std::string()).first;
        else if (it->second == text)
            return false;
        it->second.assign(text);
    }
    // Called after unlocking, so a listener may use this same ChangeLog.
    Log::Write(level, text);
    return true;
}

void ChangeLog::Reset() {
    std::lock_guard lock(mutex_);
    last_.clear();
}

}  // namespace engine
