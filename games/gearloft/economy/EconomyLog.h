#pragma once
// EconomyLog: error and warning lines of the economy written as one text (the framework log
// separates its arguments with commas).
#include <sstream>
#include <string>

#include "framework/kernel/log/CLog.h"

namespace Proj_Gearloft::EconomyLog {

template <class... Args>
std::string Text(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}
template <class... Args>
void Error(const Args&... args) {
    GameFrame::CLog::Error(Text(args...));
}
template <class... Args>
void Warning(const Args&... args) {
    GameFrame::CLog::Warning(Text(args...));
}

}  // namespace Proj_Gearloft::EconomyLog
