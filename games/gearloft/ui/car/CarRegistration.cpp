/*
 * Registers the five car window types with the engine's type registry in a single call; a window
 * left out of this list is not registered here.
 */
#include "games/gearloft/ui/car/CarRegistration.h"

#include "engine/reflect/Reflect.h"
#include "games/gearloft/ui/car/AutoTypeDrawQualityUI.h"
#include "games/gearloft/ui/car/AutoTypeDrawUI.h"
#include "games/gearloft/ui/car/CarPopups.h"
#include "games/gearloft/ui/car/SelectAutoTypeUI.h"

namespace Proj_Gearloft::UI {

void RegisterCarWindows() {
    engine::RegisterTypes<MainMenu::CarQualityUpUI, MainMenu::CarFetterReachUI, MainMenu::AutoTypeDrawQualityUI,
                          MainMenu::SelectAutoTypeUI, MainMenu::AutoTypeDrawUI>();
}

}  // namespace Proj_Gearloft::UI
