#pragma once
// Records every log line while alive; the lines still reach stderr unless muted.
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"

namespace engine::testing {

class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    // True when some line (of the level, if given) contains `text`.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    int CountContaining(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    int listener_ = 0;
};

}  // namespace engine::testing
