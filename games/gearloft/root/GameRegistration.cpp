/*
 * Plugs the game into the shared framework: saved data models, window and component types, a scene
 * builder and a root builder. RegisterGame only stores the two builders; the hooks are filled
 * later, when the root builder runs InstallGameHooks and then creates the MineGameMain object. The
 * hooks are lambdas through which one layer calls another, so code that depends on them has to
 * wait until InstallGameHooks has run. The scene builder separately sets up the factory and the
 * stage for map previews.
 */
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
#include "games/gearloft/economy/SellControl.h"
#include "games/gearloft/root/GameSceneMono.h"
#include "games/gearloft/root/SellEnter.h"
#include "games/gearloft/root/MapShowView.h"
#include "games/gearloft/root/MineGameMain.h"
#include "games/gearloft/ui/LoadingUI.h"
#include "games/gearloft/ui/effect/MoneyEffect.h"
#include "games/gearloft/ui/guide/GuideRegistration.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/ui/floor/FloorRegistration.h"
#include "games/gearloft/world/FloorFx.h"
#include "games/gearloft/world/WorldHooks.h"
#include "games/gearloft/world/map/MapControl.h"
#include "games/gearloft/world/port/PortControl.h"
#include "games/gearloft/world/carshow/CarShowManager.h"
#include "games/gearloft/world/map/MapManager.h"
#include "games/gearloft/world/port/PortManager.h"
#include "games/gearloft/world/stall/FactoryScene.h"
#include "games/gearloft/world/stall/StallManager.h"
#include "games/gearloft/ui/MainPanelUI.h"
#include "games/gearloft/ui/MainSceneFunUI.h"
#include "games/gearloft/ui/MainSceneTopUI.h"
#include "games/gearloft/ui/activity/ActivityWindows.h"
#include "games/gearloft/ui/main/MainWindowsRegistration.h"
#include "games/gearloft/ui/reward/RewardRegistration.h"
#include "games/gearloft/ui/car/CarRegistration.h"
#include "games/gearloft/ui/travel/MapPreviewUI.h"
#include "games/gearloft/ui/travel/TravelRegistration.h"
#include "games/gearloft/ui/welfare/WelfareRegistration.h"

namespace games::gearloft {

namespace {

// The map model's scene root answers the factory floor, and asks it in turn.
void InstallSceneHooks() {
    using namespace Proj_Gearloft;
    // The operation arrives as a string, so its spelling must match the caller's exactly; an
    // unknown name falls through and does nothing. A null map, or one without a GameSceneMono, is
    // ignored as well. Only SetAirPortCanvas uses order and layer.
    WorldHooks::sceneOp = [](const engine::Ref<engine::GameObject>& map, const std::string& op, int order, const std::string& layer) {
        auto scene = map ? map->GetComponentInChildren<GameSceneMono>(true) : engine::Ref<GameSceneMono>();
        if (!scene) return;
        if (op == "OpenCarShow") scene->OpenCarShow();
        else if (op == "AriportFlash") scene->AriportFlash();
        else if (op == "OpenPortCloseHintPoint") scene->OpenPortCloseHintPoint();
        else if (op == "ClosePortOpenHintPoint") scene->ClosePortOpenHintPoint();
        else if (op == "SetAirPortCanvas") scene->SetAirPortCanvas(order, layer);
    };
    // The lambdas below look up their controllers when they are called, not when they are
    // installed, so each call reads the current state.
    auto& hooks = GameSceneMono::hooks();
    hooks.usedMapId = [] { return MapControl::I().UseMapId(); };
    hooks.isInRebuild = [] { return MapControl::I().IsInRebuild; };
    hooks.showRebuildUI = [] { MapControl::I().ShowRebuildUI(); };
    hooks.openCarShowWindow = [] { FloorFx::OpenWindow("AutoShowUI"); };
    auto& preview = UI::Rebuild::MapPreviewUI::showView();
    preview.showTargetMap = [](int32_t id) {
        if (MapShowView::I) MapShowView::I->ShowTargetMap(id);
    };
    preview.closeShow = [] {
        if (MapShowView::I) MapShowView::I->CloseShow();
    };
    preview.mapTexture = [] { return MapShowView::I ? MapShowView::I->mapTexture : engine::Ref<engine::RenderTexture>(); };
    hooks.showPort = [] { PortControl::I().ShowPort(); };
    hooks.stallUpdateWindowOpen = [] { return FloorFx::WindowOpen("StallUpdateUI"); };
    // The sales building opens the sales window and shows the sales state.
    hooks.openSellWindow = [] { UI::SellWindow::Open(); };
    hooks.sellWindowOpen = [] { return UI::SellWindow::IsOpen(); };
    hooks.sellWindowVisible = [] { return UI::SellWindow::IsVisible(); };
    // Two separate readings: time() feeds the countdown text in SetSellLastTime, while GetCD()
    // decides whether RefreshSellRate shows the rate badge. Both hooks return float, so swapping
    // them would still compile.
    hooks.sellTime = [] { return SellControl::I().time(); };
    hooks.sellControlTime = [] { return SellControl::I().GetCD(); };
    hooks.sellRate = [] { return SellControl::I().rate(); };
    hooks.sellColorIndex = [] { return SellControl::I().GetColorIndex(); };
}

}  // namespace

// Every layer's hooks, in layer order: the core's questions of the economy, the world's, the
// guide's, the windows' and the scene's.
void InstallGameHooks() {
    using namespace Proj_Gearloft;
    InstallEconomyHooks();
    InstallGuideHooks();
    // This slot lives in the scene's hooks but leads to the guide: the scene's entry methods, such
    // as OpenSell, pass the tapped entry's object through it.
    GameSceneMono::hooks().guideClickTarget = [](const engine::Ref<engine::GameObject>& target) {
        GuideSystem::I().SendClickTarget(target);
    };
    InstallWorldHooks();
    InstallFloorHooks();
    InstallSceneHooks();
    UI::InstallMainWindowHooks();
    // The lambda puts off reading MineGameMain::EnterGame until it is called; passing the value
    // itself would fix it at installation time.
    UI::InstallActivityWindowHooks([] { return MineGameMain::EnterGame; });
    UI::InstallRewardWindowHooks();
    UI::InstallTravelWindowHooks();
    UI::InstallWelfareWindowHooks();
}

namespace {

// The stage the map preview window's camera films: far below the factory, so the main camera
// never sees the preview models.
void BuildMapShowStage() {
    // The stage is moved before it gets a child, and the camera is placed relative to it. With the
    // stage at y = -5000 and a local offset of 30, the camera ends up at y = -4970, z = -30.
    auto stage = engine::GameObject::Create("MapShowView");
    stage->transform()->SetPosition(engine::Vector3(0, -5000, 0));
    auto cameraObject = engine::GameObject::Create("ShowMapCamera");
    cameraObject->transform()->SetParent(stage->transform(), false);
    cameraObject->transform()->SetLocalPosition(engine::Vector3(0, 30, -30));
    // The camera stands as far back as it is high, 30 and 30, which goes with the 45 degree tilt;
    // change one of the three and the others need adjusting to keep the stage's origin in view.
    cameraObject->transform()->SetLocalRotation(engine::Quaternion::Euler(45, 0, 0));
    cameraObject->AddComponent<engine::Camera>();
    // Added last, so the camera child already hangs under the stage when the component arrives.
    stage->AddComponent<Proj_Gearloft::MapShowView>();
}

}  // namespace

// Declares the models first, then the types, then the scene and root builders. Neither builder
// runs here: they are handed over as callbacks, so no game object is created and no hook is filled
// during registration.
void RegisterGame() {
    using namespace Proj_Gearloft;
    // The same string is the second argument of the hooks in GameSceneMono.h and the prefix of the
    // component names below, so a rename has to cover those too.
    constexpr const char* kGame = "Proj_Gearloft";
    // Saved models are declared here rather than by static initialisers, which a static
    // library would drop.
    GameFrame::DataManagerPool::DeclareModel<Player::PlayerManager>(kGame);
    GameFrame::DataManagerPool::DeclareModel<Module::ModuleOpenManager>(kGame);
    GameFrame::DataManagerPool::DeclareModel<GameStatistics::GameStatisticsManager>(kGame);
    // Keep this call above the StallManager declaration, whose records depend on an earlier model.
    DeclareEconomyModels(kGame);
    // The stall records remap car ids through the car collection, so they load after it.
    GameFrame::DataManagerPool::DeclareModel<StallManager>(kGame);
    GameFrame::DataManagerPool::DeclareModel<MapManager>(kGame);
    GameFrame::DataManagerPool::DeclareModel<CarShowManager>(kGame);
    GameFrame::DataManagerPool::DeclareModel<PortManager>(kGame);
    RegisterGuideTypes(kGame);
    RegisterFloorTypes();
    engine::RegisterTypes<UI::LoadingUI, UI::MainPanelUI, UI::MainSceneTopUI, UI::MainSceneFunUI>();
    UI::RegisterMainWindows();
    UI::RegisterActivityWindows();
    UI::RegisterRewardWindows();
    UI::RegisterCarWindows();
    UI::RegisterTravelWindows();
    UI::RegisterWelfareWindows();
    // This name must stay equal to the one GameSceneMono gives in its REFLECT_ROOT, since both
    // identify the same type.
    engine::ComponentRegistry::Register<GameSceneMono>("Proj_Gearloft.GameSceneMono");
    engine::ComponentRegistry::Register<Sell::SellEnter>("Proj_Gearloft.Sell.SellEnter");
    engine::ComponentRegistry::Register<MoneyEffect>("Proj_Gearloft.MoneyEffect");
    engine::ComponentRegistry::Register<MapShowView>("Proj_Gearloft.MapShowView");
    // The factory scene the maps are built under.
    engine::SceneManager::RegisterScene("GameScene", [](engine::Scene&) {
        BuildFactoryScene();
        BuildMapShowStage();
    });
    GameFrame::GameRootRegistry::Register(kGame, [](engine::Scene&) {
        // Every hook of the game is filled anew for every root; the shared game root clears
        // them all when the game exits.
        InstallGameHooks();
        // Created only after the hooks are filled, so MineGameMain can use them from its first
        // call; reversing the two steps would start it with empty hooks.
        engine::GameObject::Create("MineGameMain")->AddComponent<MineGameMain>();
    });
}

}  // namespace games::gearloft
