/*
 * Registers the floor's windows as reflected types and its scene components in the component
 * registry, then fills the static hooks through which other code reaches the effect, the tips and
 * the windows. The port hooks capture nothing and look UtilityUI up on each call, so they hold no
 * window that may have closed.
 */
#include "games/gearloft/ui/floor/FloorRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/ui/MainSceneTopUI.h"
#include "games/gearloft/ui/effect/MoneyEffect.h"
#include "games/gearloft/ui/floor/FloorWindows.h"
#include "games/gearloft/ui/floor/TipControl.h"
#include "games/gearloft/ui/floor/TipPopups.h"
#include "games/gearloft/ui/floor/TipTextUI.h"
#include "games/gearloft/ui/floor/UtilityUI.h"
#include "games/gearloft/world/WorldHooks.h"
#include "games/gearloft/world/map/MapControl.h"
#include "games/gearloft/world/port/PortControl.h"
#include "games/gearloft/world/stall/Stall.h"
#include "games/gearloft/world/stall/StallitemView.h"

namespace Proj_Gearloft {

void RegisterFloorTypes() {
    engine::RegisterTypes<UI::LockUI, UI::MainMenu::StallUpdateUI, UI::GoldInfoUI::GoldInfoUI, UI::TipTextUI, UI::TipOneClickUI,
                          UI::TipTwoClickUI, UI::ItemDesUI, UI::DesUI, UI::UtilityUI>();
    engine::ComponentRegistry::Register<Stall>("Proj_Gearloft.Stall");
    engine::ComponentRegistry::Register<CarShowBuild>("Proj_Gearloft.CarShowBuild");
    engine::ComponentRegistry::Register<UI::LangImgLogo>("Proj_Gearloft.UI.LangImgLogo");
    // The component's sprites are filled from view data, so its fields are registered along with
    // its name.
    UI::LangImgLogo::RegisterViewFields();
    engine::ComponentRegistry::Register<UI::ScrollVIewDrag>("Proj_Gearloft.UI.ScrollVIewDrag");
}

void InstallFloorHooks() {
    // A new root starts with a fresh coins' pool: the last one went with the last game's scene.
    CustomEffectControl::Dispose();
    WorldHooks::createMoneyEffect = [](VirtualCurrency currency, engine::Vector3 origin, int32_t first, int32_t last, int32_t count,
                                       const engine::BigInteger& amount) {
        // The empty callback makes each arrival send FlyMoney or FlyDiamond instead.
        CustomEffectControl::CreateMoneyEffect(currency, origin, first, last, count, amount, {});
    };
    WorldHooks::disposeMoneyEffect = [] { CustomEffectControl::Dispose(); };
    GearloftHooks::showTip = [](const std::string& tips) { TipControl::I().ShowTip(tips); };
    UI::MainSceneTopUI::openCarShow = [] { MapControl::I().OpenCarShow(); };
    PortControl::overlayReady = [] {
        auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
        auto window = ui ? ui->GetUI<UI::UtilityUI>() : nullptr;
        // A window can be registered before its view exists, so finding it is not enough to report
        // the overlay ready.
        return window && window->viewObject;
    };
    // Looks the window up afresh rather than relying on the earlier answer of overlayReady; if it
    // has closed by now, nothing is shown.
    PortControl::onOverlayReady = [] {
        auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
        if (auto window = ui ? ui->GetUI<UI::UtilityUI>() : nullptr) window->ShowPort();
    };
}

}  // namespace Proj_Gearloft
