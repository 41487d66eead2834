/*
 * Brings the player from the loading window into the running game. OnEnter subscribes to the start
 * message and calls StarGame, which starts the controllers, opens the main windows and launches
 * GotoTestScene; that routine loads the scene and assets and builds the map across many frames.
 * Play begins in MainPanel_StartGame, reached by message on the first start and by a direct call
 * on later ones. The routines share the flag alive_, which OnLeave clears, and test it after their
 * waits.
 */
#include "games/gearloft/root/procedure/ProcedureStarGame.h"

#include <algorithm>
#include <sstream>

#include "engine/cs/Parse.h"

#include "engine/core/Routine.h"
#include "engine/ui/Material.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/Fsm.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/time/TimeModule.h"
#include "sdk/widgets/SDKExtension.h"
#include "framework/resources/assets/LoadHelper.h"
#include "framework/ui/TransitionAnima.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/audio/UIAudioManager.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/IapController.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/economy/OfflineControl.h"
#include "games/gearloft/economy/ResearchControl.h"
#include "games/gearloft/meta/AchievementCtrl.h"
#include "games/gearloft/meta/DailyTaskControl.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/meta/HitPointControl.h"
#include "games/gearloft/meta/TaskSystemControl.h"
#include "games/gearloft/root/MineGameMain.h"
#include "games/gearloft/root/procedure/ProcedureExitGame.h"
#include "games/gearloft/ui/LoadingUI.h"
#include "games/gearloft/ui/MainPanelUI.h"
#include "games/gearloft/ui/MainSceneFunUI.h"
#include "games/gearloft/ui/MainSceneTopUI.h"
#include "games/gearloft/world/MapControl.h"
#include "games/gearloft/world/PlaneControl.h"
#include "games/gearloft/world/StallGroup.h"
#include "sdk/bridge/AppUserManager.h"
#include "sdk/bridge/ReportExtensionGameCustom.h"
#include "sdk/services/AdsManager.h"
#include "sdk/services/ReportManager.h"

namespace Proj_Gearloft::Procedure {

using namespace GameFrame;

void ProcedureStarGame::OnEnter(ProcedureOwner* fsm) {
    StandardStartProcedure::OnEnter(fsm);
    // A new flag for each visit: a routine left over from an earlier visit holds the old one,
    // which stays false.
    alive_ = std::make_shared<bool>(true);
    // Subscribed before StarGame can open the main panel, so a start message sent from then on
    // finds its handler.
    MsgDispatcher::AddEventListener(GlobalEventType::MainPanel_StartGame,
                                    MsgDispatcher::EventHandler(this, &ProcedureStarGame::MainPanel_StartGame));
    if (auto report = PLXSDK::ReportManager::Instance()) report->StartGameModel(MineGameModel::None);
    StarGame();
}

// Runs without waiting. The scene is loaded by the routine launched at the end, so the windows are
// requested before the map exists.
void ProcedureStarGame::StarGame() {
    CLog::Log("显示UI");
    if (auto curtain = TransitionAnima::I()) curtain->Show({});
    IapController::Instance().InitIap(true, true);
    if (auto ads = AdsManager::Instance()) ads->IsOpenAdsRepory = true;
    // Only the first half of the hit-point set-up; RegisterCondition follows in GotoTestScene once
    // the scene is loaded.
    HitPointControl::I().PreRegisterCondition();
    ResearchControl::I().StartResearch();
    AchievementCtrl::I().Init();
    DailyTaskControl::I().Init();
    TaskSystemControl::I().StartTaskSystem();
    ShowMainPanelOrStarGame();
    auto ui = GameFrameEntry::GetModule<UIModule>();
    ui->Show<UI::MainSceneTopUI>();
    ui->Show<UI::MainSceneFunUI>();
    UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {AudioDefine::BGM_Main01});
    (void)GotoTestScene();
}

void ProcedureStarGame::ShowMainPanelOrStarGame() {
    // On later entries no panel is shown, and GotoTestScene starts the game itself.
    if (!GlobalData::IsFirstStartGame) return;
    GameFrameEntry::GetModule<UIModule>()->Show<UI::MainPanelUI>(engine::BoxArray{engine::Box(true)});
}

void ProcedureStarGame::RegisterTestCommands() {
    // The test panel's commands grant items and skip ads: never in a release build.
    if (GlobalData::IsReleaseVersion()) return;
    // The labels read, in order: hide ads, skip ads, turn off printing, and add item with the
    // format "item id, quantity".
    ReportExtensionGameCustom::AddFunction("隐藏广告", [this](const std::string& text) { HideAD(text); });
    ReportExtensionGameCustom::AddFunction("跳过广告", [this](const std::string& text) { JumpAD(text); });
    ReportExtensionGameCustom::AddFunction("关闭打印", [this](const std::string& text) { HideReporter(text); });
    ReportExtensionGameCustom::AddFunction("加道具 格式: xxx(道具id) xxx(数量)",
                                           [this](const std::string& text) { AddItem(text); });
}

// The order matters: the scene comes first, then the assets, the stalls, the map and the planes.
// StarGame discards the returned task, so nothing else waits for this routine.
engine::Task<> ProcedureStarGame::GotoTestScene() {
    // The routine keeps its own reference to the flag, so after a wait it can test it without
    // reading a member of the procedure.
    std::shared_ptr<bool> alive = alive_;
    try {
        co_await LoadHelper::LoadScene("GameScene", false);
        if (!*alive) co_return;
        RegisterTestCommands();
        // Waits for the blur material only; the prefabs requested in Load may still be arriving
        // when this returns.
        co_await Load();
        if (!*alive) co_return;
        HitPointControl::I().RegisterCondition();
        StallGroup::I().InitData();
        co_await MapControl::I().CreateMap();
        if (!*alive) co_return;
        PlaneControl::I().InitData();
        mouseTrajectory = std::make_shared<MouseTrajectory>();
        // Passes the same argument the handler demands of a message: one boxed true.
        if (!GlobalData::IsFirstStartGame) {
            engine::BoxArray args{engine::Box(true)};
            MainPanel_StartGame(&args);
        }
        // The window closes after the progress values sent by Load(id, obj), so this wait depends
        // on those prefab callbacks.
        co_await Await();
        if (!*alive) co_return;
        auto& player = Player::PlayerControl::I();
        // Both amounts are zero, so these calls grant nothing; they are made once the loading
        // window has gone.
        player.AddVirtualCurrency(VirtualCurrency::Gold, engine::BigInteger(0), 0, true);
        player.AddVirtualCurrency(VirtualCurrency::Diamond, engine::BigInteger(0), 0, true);
    } catch (const std::exception& error) {
        CLog::Error("ProcedureStarGame.GotoTestScene: ", error.what());
    }
}

engine::Task<> ProcedureStarGame::Load() {
    std::shared_ptr<bool> alive = alive_;
    engine::Ref<engine::Material> material = co_await LoadHelper::LoadAsset<engine::Material>("materials/effect/gaussianblur.mat");
    if (!*alive) co_return;
    Player::PlayerControl::I().gaussMat = material;
    // The divisor of the progress value. It must equal the number of LoadPrefab calls below, so a
    // sixth prefab needs a 6 here.
    preLength = 5;
    // Both callbacks may run after the procedure has left, so they test the flag before using
    // this.
    auto onLoaded = [this, alive](int32_t id, engine::Ref<engine::GameObject> obj) {
        if (*alive) Load(id, obj);
    };
    auto onId = [this, alive](int32_t id) {
        if (*alive) LoadId(id);
    };
    LoadHelper::LoadPrefab("seatClose", onLoaded, onId);
    LoadHelper::LoadPrefab("seatOpen", onLoaded, onId);
    LoadHelper::LoadPrefab("effect/ui/dvth_effect_giftffc1", onLoaded, onId);
    LoadHelper::LoadPrefab("effect/ui/dvth_effect_giftffc2", onLoaded, onId);
    LoadHelper::LoadPrefab("effect/ui/dvth_effect_giftffc3", onLoaded, onId);
}

// Marks a prefab as pending until Load(id, obj) removes it.
void ProcedureStarGame::LoadId(int32_t id) { idList.push_back(id); }

void ProcedureStarGame::Load(int32_t id, const engine::Ref<engine::GameObject>&) {
    idList.erase(std::remove(idList.begin(), idList.end(), id), idList.end());
    // Computed after the finished id is removed. With five ids recorded, the first to finish
    // leaves four, giving (5 - 4 + 1) / 5 = 0.4; the next gives 0.6.
    progressLength = (preLength - static_cast<float>(idList.size()) + 1) / preLength;
    MsgDispatcher::SendMessage(GlobalEventType::Logic_LoadingProgress, engine::BoxArray{engine::Box(progressLength)});
}

engine::Task<> ProcedureStarGame::Await() {
    // Polled once per frame until the loading window has closed itself.
    while (true) {
        // Looked up again each frame, so the wait also ends if the UI module itself has gone.
        auto ui = GameFrameEntry::HaveModule<UIModule>();
        if (!ui || !ui->GetUI<UI::LoadingUI>()) co_return;
        co_await engine::Yield();
    }
}

void ProcedureStarGame::MainPanel_StartGame(const engine::BoxArray* arg) {
    bool start = false;
    // A missing or empty argument, one that does not convert to bool, and false are all ignored.
    if (!arg || arg->empty() || !(*arg)[0].TryConvert(start) || !start) return;
    if (auto users = AppUserManager::Instance()) users->CloseAntiAddiction();
    // From here on, entering this procedure again skips the main panel.
    GlobalData::IsFirstStartGame = false;
    if (SDKExtension::IsOpen(SDKOpenFunction::DesignMode)) {
        GuideSystem::I().StartGuideSystem();
    } else {
        GuideSystem::I().Test_OverAllGuide();
    }
    auto& modules = Module::ModuleOpenControl::I();
    modules.InitData();
    modules.SendGuideModuleOpen();
    // Must follow the guide's start above, as it asks whether the guide is now running; if so, the
    // offline check is skipped for this entry.
    if (!GuideSystem::I().guideIsRuning()) OfflineControl::I().EnterGameCheckOffline();
    MineGameMain::EnterGame = true;
    Player::PlayerControl::I().SetActiveUpdate(true);
}

void ProcedureStarGame::OnLeave(ProcedureOwner* fsm, bool isShutdown) {
    // Cleared before anything is torn down, so that waiting routines and prefab callbacks stop at
    // their next test.
    if (alive_) *alive_ = false;
    if (mouseTrajectory) mouseTrajectory->ShoutDown();
    mouseTrajectory.reset();
    // Names the same object and method as in OnEnter, which is how the subscription is identified.
    MsgDispatcher::RemoveEventListener(GlobalEventType::MainPanel_StartGame,
                                       MsgDispatcher::EventHandler(this, &ProcedureStarGame::MainPanel_StartGame));
    StandardStartProcedure::OnLeave(fsm, isShutdown);
}

void ProcedureStarGame::HideAD(const std::string&) { GlobalData::SetHideVideo(true); }

void ProcedureStarGame::JumpAD(const std::string&) { GlobalData::SetJumpVideo(true); }

void ProcedureStarGame::HideReporter(const std::string&) {
    if (ReportExtensionGameCustom::reporter) ReportExtensionGameCustom::reporter->SetActive(false);
}

// Splits the text at spaces: "12 5" gives item id 12 and quantity "5". Fewer than two parts, or an
// id that is not a whole number, does nothing; parts after the second are ignored.
void ProcedureStarGame::AddItem(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> parts;
    for (std::string part; std::getline(in, part, ' ');) parts.push_back(part);
    if (parts.size() < 2) return;
    int32_t id = 0;
    if (!engine::cs::TryParseInt(parts[0], id)) return;
    // The quantity is passed on as boxed text and is not parsed here.
    ItemsControl::I().AddItem(id, engine::Box(parts[1]));
}

}  // namespace Proj_Gearloft::Procedure

REFLECT_DEFINE(::Proj_Gearloft::Procedure::ProcedureStarGame)
