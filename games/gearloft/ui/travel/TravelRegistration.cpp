/*
 * Registers six window types with the engine's reflection and gives the top bar a way to ask
 * whether a trip is running.
 */
#include "games/gearloft/ui/travel/TravelRegistration.h"

#include "engine/reflect/Reflect.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/ui/MainSceneTopUI.h"
#include "games/gearloft/ui/travel/AutoShowUI.h"
#include "games/gearloft/ui/travel/EnergyRedPacketUI.h"
#include "games/gearloft/ui/travel/GlobalTravelUI.h"
#include "games/gearloft/ui/travel/MapPreviewUI.h"
#include "games/gearloft/ui/travel/RebuildListUI.h"
#include "games/gearloft/ui/travel/RebuildUI.h"

namespace Proj_Gearloft::UI {

void RegisterTravelWindows() {
    engine::RegisterTypes<MainMenu::AutoShowUI, Rebuild::MapPreviewUI, Rebuild::RebuildUI, Rebuild::RebuildListUI,
                          MainMenu::GlobalTravelUI, MainMenu::EnergyRedPacketUI>();
}

// Assigns the hook instead of adding to it, so running this at each start replaces the earlier
// one.
void InstallTravelWindowHooks() {
    // The top bar ignores its settings, car-show and gold-info buttons while a trip runs.
    MainSceneTopUI::travelRunning = [] {
        // The window is looked up on every call, so no pointer can go stale; without the UI module
        // or the window the answer is false.
        auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
        auto travel = ui ? ui->GetUI<MainMenu::GlobalTravelUI>() : nullptr;
        return travel && travel->isStartGlobalTravel();
    };
}

}  // namespace Proj_Gearloft::UI
