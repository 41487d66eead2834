#include "games/gearloft/ui/activity/ActivityWindows.h"

#include "engine/reflect/Reflect.h"
#include "games/gearloft/meta/activity/ActivityInstall.h"
#include "games/gearloft/meta/activity/AppNotifyControl.h"
#include "games/gearloft/ui/activity/RankUI.h"
#include "games/gearloft/core/effect/UIEffect.h"

namespace Proj_Gearloft::UI {

void RegisterActivityWindows(std::function<bool()> enteredGame) {
    // The board list slides in like every tab content.
    MainMenu::RankUI::tagEffect = [](const engine::Ref<engine::Transform>& node) { UIEffect::I().TagEffect(node); };
    InstallActivityFeatures();
    AppNotifyManager::enteredGame = std::move(enteredGame);
    engine::RegisterTypes<MainMenu::RankUI, MainMenu::RankItem>();
}

}  // namespace Proj_Gearloft::UI
