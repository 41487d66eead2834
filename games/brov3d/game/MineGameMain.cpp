#include "games/brov3d/game/MineGameMain.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/cs/Parse.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/FsmManager.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MineGameLogicModule.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/ProcedureManager.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/reddot/RedDotModule.h"
#include "framework/kernel/time/TimeModule.h"
#include "framework/resources/assets/AssetbundleModule.h"
#include "framework/resources/assets/ResLoadHelper.h"
#include "framework/resources/assets/ResourcesModule.h"
#include "framework/resources/assets/VersionMondule.h"
#include "framework/resources/files/GamePath.h"
#include "framework/resources/pool/ObjectPoolManager.h"
#include "framework/ui/EffectModule.h"
#include "framework/ui/TransitionAnima.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/audio/AudioManager.h"
#include "games/brov3d/board/BlockItemPoolMgr.h"
#include "games/brov3d/board/GameSettingMgr.h"
#include "games/brov3d/board/GameStarCtr.h"
#include "games/brov3d/board/GameStateCtr.h"
#include "games/brov3d/board/GuideCtr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/board/PropsMgr.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/FeatureControllers.h"
#include "games/brov3d/game/GameModes.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/Procedures.h"
#include "games/brov3d/ui/GameUIMgr.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/bridge/SDKToolManager.h"
#include "sdk/services/IapManager.h"
#include "sdk/services/ReportManager.h"

namespace Proj_Brov3D {

using GameFrame::CLog;
using GameFrame::GameFrameEntry;

void MineGameMain::Awake() {
    IsCanStartGame = false;
    MineGameDefaultProjectSetting();
    GameFrame::PLXSDKManager::InitSDK();
    AppName = GameFrame::GlobalData::MineAppName == "-1" ? std::string("Proj_Brov3D") : GameFrame::GlobalData::MineAppName;
    langLibrary = GameFrame::LocalELangLibrary::ZH_CN;
    appDefaultLangType = GameFrame::ELangType::ZH_CN;
    GameFrame::AppSetting::SetMineGameName(AppName);
    CLog::Log("进入到小游戏场景:" + AppName);
    engine::Object::DontDestroyOnLoad(gameObject());
    GameFrame::UserDataPrefs::OnInit();
    RegisterModule();
}

void MineGameMain::MineGameDefaultProjectSetting() {
    // Of the engine settings only the fixed step is the game's to set; physics, shadows and
    // quality are the engine's defaults.
    engine::Time::SetFixedDeltaTime(0.02f);
}

void MineGameMain::RegisterModule() {
    using namespace GameFrame;
    GameFrameEntry::GetModule<VersionMondule>();
    GameFrameEntry::GetModule<AssetbundleModule>();
    GameFrameEntry::GetModule<ResourcesModule>();
    GameFrameEntry::GetModule<UIModule>();
    GameFrameEntry::GetModule<TimeModule>();
    GameFrameEntry::GetModule<LangModule>();
    GameFrameEntry::GetModule<RedDotModule>();
    GameFrameEntry::GetModule<EffectModule>();
    GameFrameEntry::GetModule<FsmManager>();
    GameFrameEntry::GetModule<ProcedureManager>();
    GameFrameEntry::GetModule<MineGameLogicModule>();
    GameFrameEntry::GetModule<ObjectPoolManager>();
    CLog::Log("模块注册完成");
}

void MineGameMain::Start() {
    IsStartInitialize = true;
    queue = GameFrameEntry::GetAllModule();
    if (queue.empty()) {
        // Nothing to initialise: the next frame finishes the initialisation.
        InitializeNextGameFrameModule = true;
        return;
    }
    auto first = queue.front();
    queue.pop_front();
    InitializeNextGameFrameModule = false;
    GameFrameEntry::Initialize(first, engine::Action<>(this, &MineGameMain::OneGameFrameModuleInitializeOver));
}

void MineGameMain::OneGameFrameModuleInitializeOver() { InitializeNextGameFrameModule = true; }

void MineGameMain::UpdateInitialize() {
    if (!IsStartInitialize || !InitializeNextGameFrameModule) return;
    InitializeNextGameFrameModule = false;
    if (queue.empty()) {
        IsStartInitialize = false;
        GameFrameInitOver();
        return;
    }
    auto next = queue.front();
    queue.pop_front();
    GameFrameEntry::Initialize(next, engine::Action<>(this, &MineGameMain::OneGameFrameModuleInitializeOver));
}

void MineGameMain::GameFrameInitOver() {
    CLog::Log("模块Initialize完成");
    GameFrameEntry::Start();
    if (auto lang = GameFrameEntry::HaveModule<GameFrame::LangModule>()) lang->SetLocalLangLibrary(langLibrary, appDefaultLangType);
    SetLayerCollisionMatrix();
    StartCoroutine(OpenLoadingUI());
}

void MineGameMain::SetLayerCollisionMatrix() {
    // The board has no physics bodies and the game ships no layer-pair file, so there are no
    // layer pairs to switch off; every layer pair keeps colliding.
}

engine::Routine MineGameMain::OpenLoadingUI() {
    if (auto curtain = GameFrame::TransitionAnima::I()) curtain->Show({});
    // The loading window and the pad mask open here once they exist.
    co_await engine::NextFrame{};
    LoadingUIShow();
}

void MineGameMain::LoadingUIShow() {
    CLog::Log("LoadingUIOpen");
    GameFrame::SDKToolManager::NotifyGameStart_Override();
    if (ConfigMgr::Instance().IsInitialize) {
        ConfigLoadOver(nullptr);
        return;
    }
    engine::Ref<MineGameMain> self = SelfRef<MineGameMain>();
    GameFrame::ResLoadHelper::LoadAsset("data/config", [self](std::shared_ptr<GameFrame::ResourcesInfo> info) {
        if (self) self->ConfigLoadOver(std::move(info));
    });
}

void MineGameMain::ConfigLoadOver(std::shared_ptr<GameFrame::ResourcesInfo> bundle) {
    CLog::Log("ConfigLoadOver");
    ConfigMgr::Instance().SetConfigABRes(std::move(bundle));
    ConfigMgr::Instance().Initialize();
    IsCanStartGame = true;
}

void MineGameMain::Update() {
    UpdateInitialize();
    if (IsDestory) return;
    const float dt = engine::Time::deltaTime();
    const float real = engine::Time::unscaledDeltaTime();
    if (IsInitialize) {
        GameFrameEntry::Update(dt, real);
        return;
    }
    if (IsCanStartGame) {
        IsCanStartGame = false;
        StartGame();
    }
    GameFrameEntry::ResourcesModuleUpdate(dt, real);
}

void MineGameMain::MnieGameProjectSetting() { PLXSDK::ReportManager::useReportType = PLXSDK::UseReportType::ALL; }

void MineGameMain::RegisterProcedure() {
    auto pm = GameFrameEntry::GetModule<GameFrame::ProcedureManager>();
    pm->Register({std::make_shared<Procedure::ProcedurePreLoad>(), std::make_shared<Procedure::ProcedureStarGame>(),
                  std::make_shared<Procedure::ProcedureExitGame>()});
}

// The game's tables hold no language, audio or effect rows yet: the installs hand over empty sets.
void MineGameMain::SetLangData() {
    if (auto lang = GameFrameEntry::HaveModule<GameFrame::LangModule>()) lang->SetLangData(GameFrame::LangModule::LangTable{});
}

void MineGameMain::SetAutioData() { GameFrame::AudioManager::Instance().InitAudioManager(std::vector<GameFrame::AudioData>{}); }

void MineGameMain::SetEffectData() {
    if (auto effects = GameFrameEntry::HaveModule<GameFrame::EffectModule>())
        effects->SetEffectData(std::make_shared<GameFrame::EffectTable>());
}

void MineGameMain::RegisterLogicCtr() {
    auto logic = GameFrameEntry::GetModule<GameFrame::MineGameLogicModule>();
    logic->RegisterLogicCtr(GameSettingMgr::Shared());
    logic->RegisterLogicCtr(GameStateCtr::Shared());
    logic->RegisterLogicCtr(ResCtr::Shared());
    logic->RegisterLogicCtr(PlayerDataCtr::Shared());
    logic->RegisterLogicCtr(GameUIMgr::Shared());
    logic->RegisterLogicCtr(PropsMgr::Shared());
    logic->RegisterLogicCtr(BlockItemPoolMgr::Shared());
    logic->RegisterLogicCtr(GuideCtr::Shared());
    logic->RegisterLogicCtr(ADCtr::Shared());
    logic->RegisterLogicCtr(SkinMgr::Shared());
    logic->RegisterLogicCtr(LevelMgr::Shared());
    logic->RegisterLogicCtr(GameChannelCtr::Shared());
    logic->RegisterLogicCtr(ChapterAndLevelCtr::Shared());
    logic->RegisterLogicCtr(GameCombo::Shared());
    logic->RegisterLogicCtr(GameStoreMgr::Shared());
    logic->RegisterLogicCtr(GameActivityMgr::Shared());
    logic->RegisterLogicCtr(GameBattleMgr::Shared());
    logic->RegisterLogicCtr(GameStarCtr::Shared());
    logic->RegisterLogicCtr(QuickModeMgr::Shared());
    logic->RegisterLogicCtr(TimeUtilities::Shared());
    logic->RegisterLogicCtr(GameAIMgr::Shared());
    logic->RegisterLogicCtr(AchievementMgr::Shared());
}

void MineGameMain::StartGame() {
    MnieGameProjectSetting();
    RegisterProcedure();
    GameFrame::GamePath::Instance().FindMineGamePath();
    SetLangData();
    SetAutioData();
    SetEffectData();
    RegisterLogicCtr();
    GameFrameEntry::GetModule<GameFrame::MineGameLogicModule>()->InitCtrl();
    IsInitialize = true;
    CLog::Log("开始游戏");
    GameFrame::AppInfoManager::SetGameId(gameId);
    GameFrame::GlobalData::CheckNewDay();
    if (auto reports = PLXSDK::ReportManager::Instance()) reports->StartMineGame();
    GameFrame::MsgDispatcher::AddEventListener("ExitGame", GameFrame::MsgDispatcher::EventHandler(this, &MineGameMain::ExitGame));
    GameFrameEntry::GetModule<GameFrame::ProcedureManager>()->StartProcedure<Procedure::ProcedurePreLoad>();
}

void MineGameMain::SaveAll() {
    GameFrame::UserDataPrefs::OnSave();
    if (GameFrame::DataManagerPool::Instance().Models()) GameFrame::DataManagerPool::Instance().SaveData(true);
}

void MineGameMain::ExitGame(const engine::BoxArray*) {
    CLog::Log("客户端逻辑退出完成，开始释放资源");
    GameFrame::AudioManager::Instance().Destroy();
    IsDestory = true;
    GameFrame::IapManager::CloseIapProcedure();
    if (auto um = GameFrame::UpdateManager::Instance()) engine::Object::Destroy(um->gameObject());
    GameFrame::UserDataPrefs::OnSave();
    GameFrame::MsgDispatcher::ClearEvent();
    EnterGame = false;
    engine::Object::Destroy(gameObject());
}

void MineGameMain::OnApplicationFocus(bool hasFocus) {
    CLog::Log(std::string("OnApplicationFocus：") + (hasFocus ? "True" : "False"));
    if (!EnterGame) return;
    if (!GameFrame::GlobalData::IsLookVideo())
        GameFrame::MsgDispatcher::SendMessage("GamePause", {engine::Box(!hasFocus)});
    if (!hasFocus) {
        SaveAll();
        CLog::Log("数据存储完成");
    }
}

void MineGameMain::OnApplicationQuit() { SaveAll(); }

}  // namespace Proj_Brov3D
