#include "games/gearloft/GameRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/launch/GameRootRegistry.h"
#include "games/gearloft/core/module/ModuleOpenManager.h"
#include "games/gearloft/core/player/PlayerManager.h"
#include "games/gearloft/core/statistics/GameStatisticsManager.h"
#include "games/gearloft/economy/CarTypeManager.h"
#include "games/gearloft/economy/EconomyHooks.h"
#include "games/gearloft/root/GameSceneMono.h"
#include "games/gearloft/root/MapShowView.h"
#include "games/gearloft/root/MineGameMain.h"
#include "games/gearloft/ui/LoadingUI.h"
#include "games/gearloft/ui/effect/MoneyEffect.h"
#include "games/gearloft/ui/MainPanelUI.h"
#include "games/gearloft/ui/MainSceneFunUI.h"
#include "games/gearloft/ui/MainSceneTopUI.h"
#include "games/gearloft/ui/main/MainWindowsRegistration.h"

namespace games::gearloft {

void RegisterGame() {
    using namespace Proj_Gearloft;
    constexpr const char* kGame = "Proj_Gearloft";
    // Saved models are declared here rather than by static initialisers, which a static
    // library would drop.
    GameFrame::DataManagerPool::DeclareModel<Player::PlayerManager>(kGame);
    GameFrame::DataManagerPool::DeclareModel<Module::ModuleOpenManager>(kGame);
    GameFrame::DataManagerPool::DeclareModel<GameStatistics::GameStatisticsManager>(kGame);
    DeclareEconomyModels(kGame);
    engine::RegisterTypes<UI::LoadingUI, UI::MainPanelUI, UI::MainSceneTopUI, UI::MainSceneFunUI>();
    UI::RegisterMainWindows();
    engine::ComponentRegistry::Register<GameSceneMono>("Proj_Gearloft.GameSceneMono");
    engine::ComponentRegistry::Register<MoneyEffect>("Proj_Gearloft.MoneyEffect");
    engine::ComponentRegistry::Register<MapShowView>("Proj_Gearloft.MapShowView");
    // The factory scene the maps are built under.
    engine::SceneManager::RegisterScene("GameScene", [](engine::Scene&) { engine::GameObject::Create("GameScene"); });
    GameFrame::GameRootRegistry::Register(kGame, [](engine::Scene&) {
        // The core asks the economy through hooks; they are filled anew for every root.
        InstallEconomyHooks();
        engine::GameObject::Create("MineGameMain")->AddComponent<MineGameMain>();
    });
}

}  // namespace games::gearloft
