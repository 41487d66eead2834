/*
 * Writes one error line for a hook that was called while empty, however often the call repeats.
 * The hook's address is the key throughout: ReportEmpty records it in a set shared by the
 * functions here, and NameOf turns it into readable text for the log. ForgetReported empties that
 * set, after which an empty hook is logged again.
 */
#include "games/brov3d/game/GameHooks.h"

#include <set>
#include <string>
#include <utility>

#include "framework/kernel/log/CLog.h"

namespace Proj_Brov3D {

namespace {

// The set is a function-local static, so it is built on first use and exists even if a hook is
// reported while other statics are still being set up.
std::set<const void*>& Reported() {
    static std::set<const void*> reported;
    return reported;
}

// Compares addresses one by one; an address that is not in the table gives "(unknown)", so the
// result is never null.
const char* NameOf(const void* hook) {
    using H = GameHooks;
    static const std::pair<const void*, const char*> names[] = {
        {&H::refreshGameUICatBankCoinCount, "refreshGameUICatBankCoinCount"},
        {&H::gameUIRefreshModeNodes, "gameUIRefreshModeNodes"},
        {&H::gameUIPlayBattleStartCountDown, "gameUIPlayBattleStartCountDown"},
        {&H::gameUIRefreshBattlePlayers, "gameUIRefreshBattlePlayers"},
        {&H::gameUIShowBattleTime, "gameUIShowBattleTime"},
        {&H::gameUIRefreshBattleScore, "gameUIRefreshBattleScore"},
        {&H::gameUISetQuickModeProgress, "gameUISetQuickModeProgress"},
        {&H::gameUIShowQuickModeCoin, "gameUIShowQuickModeCoin"},
        {&H::gameUIChangeTheme, "gameUIChangeTheme"},
        {&H::startUIDisableViewClick, "startUIDisableViewClick"},
        {&H::startUIResetBattleView, "startUIResetBattleView"},
        {&H::startUIClose, "startUIClose"},
        {&H::startUIOpen, "startUIOpen"},
        {&H::matchUIShowText, "matchUIShowText"},
        {&H::skinUISkinReached, "skinUISkinReached"},
        {&H::skinUIThemeReached, "skinUIThemeReached"},
        {&H::skinUIChangeNowSkin, "skinUIChangeNowSkin"},
        {&H::skinUIChangeNowTheme, "skinUIChangeNowTheme"},
        {&H::unlockUIItem, "unlockUIItem"},
        {&H::loadUIFillFullProgress, "loadUIFillFullProgress"},
        {&H::reportGameSuccess, "reportGameSuccess"},
        {&H::reportGameFail, "reportGameFail"},
    };
    for (const auto& [address, name] : names) {
        if (address == hook) return name;
    }
    return "(unknown)";
}

}  // namespace

void GameHooks::ReportEmpty(const void* hook) {
    // insert() returns second == false for an address already in the set, which ends every repeat
    // before any text is built.
    if (!Reported().insert(hook).second) return;
    GameFrame::CLog::Error(std::string("GameHooks.") + NameOf(hook) +
                           " is not installed: the game's registration (InstallGameHooks) sets it");
}

void GameHooks::ForgetReported() { Reported().clear(); }

}  // namespace Proj_Brov3D
