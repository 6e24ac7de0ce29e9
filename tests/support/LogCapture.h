/*
 * Registers a log listener for the object's lifetime and appends each message to two parallel
 * vectors, text and level at the same index, which the queries scan.
 */
#pragma once
// Collects the log lines written while it lives.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

class LogCapture {
public:
    LogCapture() {
        id_ = engine::Log::AddListener(
            [this](const std::string& text, const std::string&, engine::LogLevel level) {
                lines.push_back(text);
                levels.push_back(level);
            });
    }
    ~LogCapture() { engine::Log::RemoveListener(id_); }
    // The listener captures this object's address, and a copy's destructor would remove the same
    // id again.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view part) const { return Count(part) > 0; }
    int Count(std::string_view part) const {
        int n = 0;
        // A line adds one however often the part occurs in it: "aa" counts once for "a".
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    // Every line, each followed by a line break.
    std::string All() const {
        std::string all;
        for (const auto& l : lines) all += l + "\n";
        return all;
    }

    std::vector<std::string> lines;
    std::vector<engine::LogLevel> levels;

private:
    int id_ = 0;
};
