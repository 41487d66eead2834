#include "games/gearloft/ui/car/CarRegistration.h"

#include "engine/reflect/Reflect.h"
#include "games/gearloft/ui/car/AutoTypeDrawQualityUI.h"
#include "games/gearloft/ui/car/AutoTypeDrawUI.h"
#include "games/gearloft/ui/car/CarPopups.h"
#include "games/gearloft/ui/car/SelectAutoTypeUI.h"
#include "games/gearloft/ui/MainSceneFunUI.h"

namespace Proj_Gearloft::UI {

void RegisterCarWindows() {
    engine::RegisterTypes<MainMenu::CarQualityUpUI, MainMenu::CarFetterReachUI, MainMenu::AutoTypeDrawQualityUI,
                          MainMenu::SelectAutoTypeUI, MainMenu::AutoTypeDrawUI>();
    // The function bar's car button turns the loaded drawing window to its car page.
    MainSceneFunUI::openCarTypePage = [](const std::shared_ptr<GameFrame::BaseUI>& window) {
        if (auto draw = std::dynamic_pointer_cast<MainMenu::AutoTypeDrawUI>(window)) draw->OpenToggleATD();
    };
}

}  // namespace Proj_Gearloft::UI
