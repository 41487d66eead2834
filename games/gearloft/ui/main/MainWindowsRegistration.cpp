/*
 * Connects the game's logic to its windows without that logic holding any window. Registration
 * puts the window classes in the type registry, which opening by class name depends on, so it has
 * to come first. The hooks are static slots filled with lambdas that capture nothing and look the
 * window up when called, so they stay valid while windows open and close. Installing them again
 * simply replaces the earlier ones.
 */
#include "games/gearloft/ui/main/MainWindowsRegistration.h"

#include "engine/reflect/Reflect.h"
#include "games/gearloft/economy/EconomyWorld.h"
#include "games/gearloft/economy/Items.h"
#include "games/gearloft/economy/SellControl.h"
#include "games/gearloft/meta/TaskSystemControl.h"
#include "games/gearloft/meta/TreasureCtrl.h"
#include "games/gearloft/meta/hint/HintSources.h"
#include "games/gearloft/ui/MainSceneFunUI.h"
#include "games/gearloft/ui/main/HarborUI.h"
#include "games/gearloft/ui/main/IapWindows.h"
#include "games/gearloft/ui/main/InvestUI.h"
#include "games/gearloft/ui/main/MainUiKit.h"
#include "games/gearloft/ui/main/OfflineEarnUI.h"
#include "games/gearloft/ui/main/SellUI.h"
#include "games/gearloft/ui/main/SettingUI.h"
#include "games/gearloft/world/PortControl.h"

namespace Proj_Gearloft::UI {

namespace {

std::shared_ptr<SellUI> Sell() {
    auto ui = MainKit::Windows();
    return ui ? ui->GetUI<SellUI>() : nullptr;
}

// Gives the open instance of W, or null when it isn't open or there is no window module. Callers
// test the result on each use instead of keeping it.
template <class W>
std::shared_ptr<W> Window() {
    auto ui = MainKit::Windows();
    return ui ? ui->GetUI<W>() : nullptr;
}

}  // namespace

void SellWindow::Open() {
    if (auto sell = Sell()) {
        sell->OpenSellUI();
        return;
    }
    // Reached only when no sales window is open. This opens by name, so it needs SellUI registered
    // by RegisterMainWindows.
    MainKit::Open("SellUI");
}

bool SellWindow::IsOpen() { return Sell() != nullptr; }

bool SellWindow::IsVisible() {
    auto sell = Sell();
    return sell && sell->isVisible();
}

void RegisterMainWindows() {
    engine::RegisterTypes<SettingUI, IapLoadingUI, IapUnFinishUI, InvestUI, SellUI, SellChampionUI, OfflineEarnUI,
                          HarborOpenUI, HarborEarnUI>();
}

void InstallMainWindowHooks() {
    EconomyWorld::offlineWindowOpen = [] { return Window<OfflineEarnUI>() != nullptr; };
    EconomyWorld::showOfflineWindow = [](float seconds, const engine::BigInteger& total) {
        // The order and types of the arguments matter: OfflineEarnUI reads a float number of
        // seconds at index 0 and a BigInteger total at index 1.
        if (auto ui = MainKit::Windows()) ui->Show<OfflineEarnUI>(engine::BoxArray{engine::Box(seconds), engine::Box(total)});
    };
    EconomyWorld::refreshOfflineWindow = [](float seconds, const engine::BigInteger& total) {
        // Updates a window that is already open and does nothing otherwise; showing one is left to
        // the hook above.
        if (auto window = Window<OfflineEarnUI>()) window->RefreshData(seconds, total);
    };
    EconomyWorld::guideWindowOpen = [] { return MainKit::IsOpen("GuideUI"); };

    TaskSystemControl::sellTime = [] { return SellControl::I().time(); };
    TreasureCtrl::setTreasureState = [](bool show, bool create) {
        if (auto bar = Window<MainSceneFunUI>()) bar->SetTreasureState(show, create);
    };
    // The sales-champion offer closes when its item (the permanent sales staff) arrives.
    Items::RealMoneyHooks::closeSellChampion = [] {
        // CloseForName is called only when the offer is open, so the item arriving at any other
        // time has no effect here.
        if (auto ui = MainKit::Windows(); ui && ui->GetUI<SellChampionUI>())
            ui->CloseForName("SellChampionUI");
    };
}

}  // namespace Proj_Gearloft::UI
