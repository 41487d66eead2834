#include "games/gearloft/ui/activity/ActivityWindows.h"

#include "engine/reflect/Reflect.h"
#include "games/gearloft/meta/activity/ActivityInstall.h"
#include "games/gearloft/meta/activity/AppNotifyControl.h"
#include "games/gearloft/ui/activity/RankUI.h"

namespace Proj_Gearloft::UI {

void RegisterActivityWindows(std::function<bool()> enteredGame) {
    InstallActivityFeatures();
    AppNotifyManager::enteredGame = std::move(enteredGame);
    engine::RegisterTypes<MainMenu::RankUI, MainMenu::RankItem>();
}

}  // namespace Proj_Gearloft::UI
