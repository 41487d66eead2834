/*
 * Remembers which hook names were already reported, in one set shared by the whole process, so
 * repeated calls log nothing.
 */
#include "games/gearloft/core/HookCall.h"

#include <set>
#include <string>

#include "framework/kernel/log/CLog.h"

namespace Proj_Gearloft {

namespace {

std::set<std::string>& Reported() {
    static std::set<std::string> names;
    return names;
}

}  // namespace

void ReportMissingHook(const char* name) {
    // insert returns false in second for a name already present.
    if (!Reported().insert(name).second) return;
    GameFrame::CLog::Error(std::string("hook not installed: ") + name + " (the game's registration fills it)");
}

void ResetMissingHooks() { Reported().clear(); }

}  // namespace Proj_Gearloft
