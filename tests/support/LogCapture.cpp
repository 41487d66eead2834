/*
 * Collects log lines in memory through a listener registered for the object's lifetime, so a test
 * can ask afterwards what was logged. The queries scan the stored lines for plain, case-sensitive
 * substrings.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>

namespace engine::testing {

LogCapture::LogCapture() {
    // The callback holds `this`, so the listener must be removed before lines_ is gone.
    listener_ = Log::AddListener([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::RemoveListener(listener_); }

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.text.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.level == level && l.text.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
}

// Counts lines, not occurrences: a line holding `text` twice adds one, and an empty `text` matches
// every line.
int LogCapture::CountContaining(std::string_view text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const Line& l) { return l.text.find(text) != std::string::npos; }));
}

}  // namespace engine::testing
