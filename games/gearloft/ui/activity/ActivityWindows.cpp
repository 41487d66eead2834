/*
 * Forwards to the activity installers and adds two things of its own: type registration for the
 * leaderboard window and its row, and the callback that tells AppNotifyManager whether play has
 * started.
 */
#include "games/gearloft/ui/activity/ActivityWindows.h"

#include "engine/reflect/Reflect.h"
#include "games/gearloft/meta/activity/ActivityInstall.h"
#include "games/gearloft/meta/activity/AppNotifyControl.h"
#include "games/gearloft/ui/activity/RankUI.h"

namespace Proj_Gearloft::UI {

void RegisterActivityWindows() {
    InstallActivityFeatures();
    engine::RegisterTypes<MainMenu::RankUI, MainMenu::RankItem>();
}

void InstallActivityWindowHooks(std::function<bool()> enteredGame) {
    InstallActivityHooks();
    AppNotifyManager::enteredGame = std::move(enteredGame);
}

}  // namespace Proj_Gearloft::UI
