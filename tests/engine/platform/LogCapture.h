/*
 * Keeps a copy of each message that reaches the log's listeners, so a test can count messages by
 * level or search the errors by text. The log's global state is reset when the object is built and
 * again when it is destroyed.
 */
#pragma once
// Records every message Log delivers to listeners while alive, with stderr output off.
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"

namespace engine::test {

class LogCapture {
public:
    LogCapture() {
        // The reset comes first because it turns stderr output back on and drops all listeners, so
        // it would undo the two steps after it.
        Log::ResetForTests();
        Log::SetStderrEnabled(false);
        id_ = Log::AddListener(
            [this](LogLevel level, std::string_view text) { entries_.emplace_back(level, std::string(text)); });
    }
    // The listener holds `this`, so it must be removed before entries_ goes away.
    ~LogCapture() { Log::ResetForTests(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::pair<LogLevel, std::string>>& entries() const { return entries_; }
    int Count(LogLevel level) const {
        int n = 0;
        for (const auto& e : entries_) n += e.first == level ? 1 : 0;
        return n;
    }
    int errors() const { return Count(LogLevel::Error); }
    // True when some error message contains `fragment`.
    bool HasError(std::string_view fragment) const {
        for (const auto& e : entries_) {
            if (e.first == LogLevel::Error && e.second.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
    void Clear() { entries_.clear(); }

private:
    int id_ = 0;
    std::vector<std::pair<LogLevel, std::string>> entries_;
};

}  // namespace engine::test
