/*
 * Turns argument lists into text and passes finished lines to the engine log. The templates in the
 * header test the switch and add tags before calling the writers here.
 */
#include "engine/core/StaticState.h"
#include "framework/kernel/log/CLog.h"

#include <cstdio>

#include "engine/math/Color32.h"
#include "engine/platform/Log.h"

namespace GameFrame {

std::string CLog::ObjectsToString(const engine::BoxArray& args, std::string_view prefix) {
    std::string text(prefix);
    for (size_t i = 0; i < args.size(); ++i) {
        // The prefix gets no separator: prefix "x:" with "a" and null gives "x:a, null".
        if (i > 0) text += ", ";
        text += ObjectText(args[i]);
    }
    return text;
}

std::string CLog::ToHtmlRGB(const engine::Color& color) {
    engine::Color32 c = engine::ToColor32(color);
    // Seven characters, "#" and six hex digits, plus the terminating null.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}

std::string CLog::Colored(const engine::Color& color, const std::string& text) {
    return "<color=" + ToHtmlRGB(color) + ">" + text + "</color>";
}

// The writers don't look at the switch, which is how Error gets through when it's off.
void CLog::WriteInfo(const std::string& text) { engine::Log::Info(text); }
void CLog::WriteWarning(const std::string& text) { engine::Log::Warning(text); }
void CLog::WriteError(const std::string& text) { engine::Log::Error(text); }

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::CLog::ResetForTests)
