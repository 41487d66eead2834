/*
 * Brings the puzzle from an empty root object to its first procedure, then drives it each frame
 * and shuts it down. Awake registers the framework modules and Start initialises them one after
 * another, with Update moving the queue along. Once the queue is empty, the loading windows open,
 * the config tables load, and a flag lets Update call StartGame. The steps hand over through flags
 * (InitializeNextGameFrameModule, IsCanStartGame, IsInitialize, IsDestory) because much of the
 * work ends in callbacks. Focus changes and quitting save the player's data, and the ExitGame
 * message ends the run.
 */
#include "games/brov3d/game/MineGameMain.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/assets/TextAsset.h"
#include "engine/cs/Parse.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/QualitySettings.h"
#include "sdk/services/JsonProperties.h"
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
#include "games/brov3d/game/LogText.h"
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
#include "games/brov3d/game/AchievementMgr.h"
#include "games/brov3d/game/BrovWindows.h"
#include "games/brov3d/game/ChapterAndLevelCtr.h"
#include "games/brov3d/game/GameAIMgr.h"
#include "games/brov3d/game/GameComponents.h"
#include "games/brov3d/game/GameActivityMgr.h"
#include "games/brov3d/game/GameChannelCtr.h"
#include "games/brov3d/game/GameStoreMgr.h"
#include "games/brov3d/game/ResCtr.h"
#include "games/brov3d/game/SkinMgr.h"
#include "games/brov3d/game/TimeUtilities.h"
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

// Everything Start and the later steps rely on is set here: the app name, the language defaults,
// the loaded preferences and the registered modules. The root object is kept across scene loads,
// since it has to outlive the scene it was created in.
void MineGameMain::Awake() {
    IsCanStartGame = false;
    RegisterGameComponents();
    MineGameDefaultProjectSetting();
    GameFrame::PLXSDKManager::InitSDK();
    // "-1" means that no name was given, so the puzzle's own name is used.
    AppName = GameFrame::GlobalData::MineAppName == "-1" ? std::string("Proj_Brov3D") : GameFrame::GlobalData::MineAppName;
    langLibrary = GameFrame::LocalELangLibrary::ZH_CN;
    appDefaultLangType = GameFrame::ELangType::ZH_CN;
    GameFrame::AppSetting::SetMineGameName(AppName);
    CLog::Log("进入到小游戏场景:" + AppName);
    engine::Object::DontDestroyOnLoad(gameObject());
    GameFrame::UserDataPrefs::OnInit();
    RegisterModule();
}

// Puts the global engine settings into a known state before any of the game runs. The quality
// level is chosen first so that the single values after it have the last word. A fixed step of
// 0.02 s gives 50 physics steps per second.
void MineGameMain::MineGameDefaultProjectSetting() {
    engine::Physics::SetGravity(engine::Vector3(0, -9.81f, 0));
    engine::Time::SetFixedDeltaTime(0.02f);
    engine::QualitySettings::SetQualityLevel(0, false);
    engine::QualitySettings::SetPixelLightCount(0);
    engine::QualitySettings::SetShadows(engine::ShadowQuality::Disable);
    engine::QualitySettings::SetShadowResolution(engine::ShadowResolution::Low);
    engine::QualitySettings::SetShadowDistance(50);
    engine::QualitySettings::SetVSyncCount(0);
}

// The returned modules are not kept; Start collects them again through GetAllModule.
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

// Starts only the first module. The others follow from UpdateInitialize, one at a time, each after
// the one before has reported that it is done.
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
    // Cleared before the call because a module may report back at once; clearing it afterwards
    // would wipe out that report and the queue would never move on.
    InitializeNextGameFrameModule = false;
    GameFrameEntry::Initialize(first, engine::Action<>(this, &MineGameMain::OneGameFrameModuleInitializeOver));
}

// Only raises the flag. The next module starts from Update, so modules that finish at once do not
// nest their calls inside each other.
void MineGameMain::OneGameFrameModuleInitializeOver() { InitializeNextGameFrameModule = true; }

// Does nothing until the running module has reported. With three modules, Start launches the
// first, two passes here launch the second and third, and one more pass finds the queue empty and
// goes on to GameFrameInitOver.
void MineGameMain::UpdateInitialize() {
    if (!IsStartInitialize || !InitializeNextGameFrameModule) return;
    InitializeNextGameFrameModule = false;
    if (queue.empty()) {
        // Ends the polling, so GameFrameInitOver is reached once per Start.
        IsStartInitialize = false;
        GameFrameInitOver();
        return;
    }
    auto next = queue.front();
    queue.pop_front();
    GameFrameEntry::Initialize(next, engine::Action<>(this, &MineGameMain::OneGameFrameModuleInitializeOver));
}

// Runs when every queued module is ready. The language defaults chosen in Awake are handed over
// here, if the language module exists, before the first window opens.
void MineGameMain::GameFrameInitOver() {
    CLog::Log("模块Initialize完成");
    GameFrameEntry::Start();
    if (auto lang = GameFrameEntry::HaveModule<GameFrame::LangModule>()) lang->SetLocalLangLibrary(langLibrary, appDefaultLangType);
    SetLayerCollisionMatrix();
    StartCoroutine(OpenLoadingUI());
}

// Rebuilds the layer collision table from text: pairs are split by '_' and the two layers of a
// pair by ','. Each valid pair is set to ignore collisions, and the number of pairs applied is
// returned. "8,9_40,1" applies 8 with 9, logs the second pair because 40 is outside 0 to 31, and
// returns 1.
int MineGameMain::ApplyLayerCollisionText(std::string_view all) {
    // First lets all layers collide again, so pairs from an earlier call do not linger. Starting b
    // at 31 and stopping at a visits each unordered pair once, 528 in total.
    for (int a = 0; a < 32; ++a)
        for (int b = 31; b >= a; --b) engine::Physics::IgnoreLayerCollision(a, b, false);
    auto toLayer = [](std::string_view field) {
        int32_t value = 0;
        engine::cs::TryParseInt(field, value);
        return value;
    };
    int applied = 0;
    size_t start = 0;
    // The <= lets start equal the size, as it does for empty text or after a trailing '_'; the
    // piece is then empty and is skipped.
    while (start <= all.size()) {
        const size_t cut = all.find('_', start);
        const std::string_view piece =
            all.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start);
        const size_t comma = piece.find(',');
        if (!piece.empty() && comma != std::string_view::npos) {
            std::string_view second = piece.substr(comma + 1);
            // Cuts off anything after a second comma, so "3,4,5" is read as layers 3 and 4.
            // Without a second comma, find gives npos and the whole rest is kept.
            second = second.substr(0, second.find(','));
            const int a = toLayer(piece.substr(0, comma));
            const int b = toLayer(second);
            if (a < 0 || a > 31 || b < 0 || b > 31) {
                CLog::Error(Cat("Proj_Brov3D: 层碰撞配置的层号无效 ", std::string(piece)));
            } else {
                engine::Physics::IgnoreLayerCollision(a, b, true);
                ++applied;
            }
        }
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    return applied;
}

void MineGameMain::SetLayerCollisionMatrix() {
    // Empty text only resets the table, so all layers collide until the asset arrives, and stay
    // that way if it cannot be loaded.
    ApplyLayerCollisionText({});
    // The callback captures nothing, so it does not depend on this object still existing when the
    // load ends.
    GameFrame::ResLoadHelper::LoadAsset("data/LayerCollisionMatrix.bytes", [](std::shared_ptr<GameFrame::ResourcesInfo> info) {
        auto text = info ? info->mainObject().As<engine::TextAsset>() : engine::Ref<engine::TextAsset>();
        if (!text) return;
        CLog::Log(text->text());
        ApplyLayerCollisionText(text->text());
    });
}

// The curtain goes up first and covers the screen while the windows are built. Each window is
// awaited before the next step, and one that could not be opened is skipped, so LoadingUIShow is
// reached either way.
engine::Routine MineGameMain::OpenLoadingUI() {
    if (auto curtain = GameFrame::TransitionAnima::I()) curtain->Show({});
    if (auto load = BrovWindows::Open("Brov3D_LoadUI", {engine::Box(LoadAndStart::LoadToStart)}))
        co_await load->AwaitRoutine();
    if (auto mask = BrovWindows::Open("PadMaskUI")) co_await mask->AwaitRoutine();
    LoadingUIShow();
}

void MineGameMain::LoadingUIShow() {
    CLog::Log("LoadingUIOpen");
    GameFrame::SDKToolManager::NotifyGameStart_Override();
    // Tables that are already loaded are not loaded again; the null bundle tells ConfigLoadOver
    // that there is no new one.
    if (ConfigMgr::Instance().IsInitialize) {
        ConfigLoadOver(nullptr);
        return;
    }
    engine::Ref<MineGameMain> self = SelfRef<MineGameMain>();
    // The load may end after the root has been destroyed, so the callback holds a reference and
    // tests it instead of using this directly.
    GameFrame::ResLoadHelper::LoadAsset("data/config", [self](std::shared_ptr<GameFrame::ResourcesInfo> info) {
        if (self) self->ConfigLoadOver(std::move(info));
    });
}

// The bundle must be set before Initialize, which reads the tables. The game is not started from
// here: the flag leaves that to the next Update, outside the load callback.
void MineGameMain::ConfigLoadOver(std::shared_ptr<GameFrame::ResourcesInfo> bundle) {
    CLog::Log("ConfigLoadOver");
    ConfigMgr::Instance().SetConfigABRes(std::move(bundle));
    ConfigMgr::Instance().Initialize();
    IsCanStartGame = true;
}

// Has three stages. Until the game has started, only the resources module is ticked, which the
// window and config loads need. StartGame then runs once, and from the following frame all modules
// are updated. After ExitGame nothing more is ticked.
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
        // Cleared before the call so that StartGame cannot run a second time.
        IsCanStartGame = false;
        StartGame();
    }
    GameFrameEntry::ResourcesModuleUpdate(dt, real);
}

void MineGameMain::MnieGameProjectSetting() {
    engine::Input::SetMultiTouchEnabled(false);
    engine::Application::SetTargetFrameRate(60);
    PLXSDK::ReportManager::useReportType = PLXSDK::UseReportType::ALL;
}

void MineGameMain::RegisterProcedure() {
    auto pm = GameFrameEntry::GetModule<GameFrame::ProcedureManager>();
    pm->Register({std::make_shared<Procedure::ProcedurePreLoad>(), std::make_shared<Procedure::ProcedureStarGame>(),
                  std::make_shared<Procedure::ProcedureExitGame>()});
}

// Copies the language rows of the config into the framework's own row type, keyed by the row's id,
// and moves the finished table into the module.
void MineGameMain::SetLangData() {
    GameFrame::LangModule::LangTable table;
    for (const auto& [id, row] : ConfigMgr::Instance().dicLanguage) {
        GameFrame::LangData data;
        data.id = row.id;
        data.zh_cn = row.zh_cn;
        data.zh_tw = row.zh_tw;
        data.en = row.en;
        data.ja = row.ja;
        data.ko = row.ko;
        table[data.id] = data;
    }
    if (auto lang = GameFrameEntry::HaveModule<GameFrame::LangModule>()) lang->SetLangData(std::move(table));
}

void MineGameMain::SetAutioData() {
    std::vector<GameFrame::AudioData> rows;
    for (const auto& [id, row] : ConfigMgr::Instance().dicAudio) {
        GameFrame::AudioData data;
        data.id = row.id;
        data.VoiceType = static_cast<GameFrame::VoiceType>(row.VoiceType);
        data.Atype = row.Atype;
        data.Ptype = row.Ptype;
        data.StartTime = row.StartTime;
        data.EndTime = row.EndTime;
        // The table holds volume as a percentage: 80 becomes 0.8.
        data.Vol = static_cast<float>(row.Vol) / 100.0f;
        data.ResPath = row.ResPath;
        rows.push_back(std::move(data));
    }
    GameFrame::AudioManager::Instance().InitAudioManager(rows);
}

void MineGameMain::SetEffectData() {
    auto table = std::make_shared<GameFrame::EffectTable>();
    for (const auto& [id, row] : ConfigMgr::Instance().dicEffect) {
        auto data = std::make_shared<GameFrame::EffectData>();
        data->id = row.id;
        data->type = row.type;
        data->res = row.res;
        data->duration = row.duration;
        (*table)[data->id] = data;
    }
    if (auto effects = GameFrameEntry::HaveModule<GameFrame::EffectModule>()) effects->SetEffectData(table);
}

// The controllers are only registered here; InitCtrl in StartGame then initialises them. The
// config tables must be loaded by this time, since GameBattleMgr::OnInit, for one, reads its combo
// settings from them.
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

// The order matters: the language, audio and effect tables are in place before the controllers are
// initialised, and the procedures are registered before the first one is started at the end.
void MineGameMain::StartGame() {
    MnieGameProjectSetting();
    RegisterProcedure();
    GameFrame::GamePath::Instance().FindMineGamePath();
    SetLangData();
    SetAutioData();
    SetEffectData();
    RegisterLogicCtr();
    GameFrameEntry::GetModule<GameFrame::MineGameLogicModule>()->InitCtrl();
    // From the next frame on, Update ticks all modules instead of the resources module alone.
    IsInitialize = true;
    CLog::Log("开始游戏");
    GameFrame::AppInfoManager::SetGameId(gameId);
    GameFrame::GlobalData::CheckNewDay();
    if (auto reports = PLXSDK::ReportManager::Instance()) reports->StartMineGame();
    GameFrame::MsgDispatcher::AddEventListener("ExitGame", GameFrame::MsgDispatcher::EventHandler(this, &MineGameMain::ExitGame));
    GameFrameEntry::GetModule<GameFrame::ProcedureManager>()->StartProcedure<Procedure::ProcedurePreLoad>();
}

// Saves the preferences and then the data models, the latter only if the pool has any.
void MineGameMain::SaveAll() {
    GameFrame::UserDataPrefs::OnSave();
    if (GameFrame::DataManagerPool::Instance().Models()) GameFrame::DataManagerPool::Instance().SaveData(true);
}

// Handles the ExitGame message that StartGame subscribed to. Sound and purchases are stopped
// first, the preferences are saved while the framework is still up, and the root object is
// destroyed last.
void MineGameMain::ExitGame(const engine::BoxArray*) {
    CLog::Log("客户端逻辑退出完成，开始释放资源");
    GameFrame::AudioManager::Instance().Destroy();
    // Makes Update return early, because Destroy may not take effect before the frame is over and
    // modules must not be ticked during the teardown.
    IsDestory = true;
    GameFrame::IapManager::CloseIapProcedure();
    if (auto um = GameFrame::UpdateManager::Instance()) engine::Object::Destroy(um->gameObject());
    GameFrame::UserDataPrefs::OnSave();
    GameFrame::MsgDispatcher::ClearEvent();
    // EnterGame is static and outlives this object, so it has to be reset by hand for the next
    // run.
    EnterGame = false;
    engine::Object::Destroy(gameObject());
}

// Ignored until EnterGame is set. Losing focus also saves, since a mobile system may end a
// background app without any further call.
void MineGameMain::OnApplicationFocus(bool hasFocus) {
    CLog::Log(std::string("OnApplicationFocus：") + (hasFocus ? "True" : "False"));
    if (!EnterGame) return;
    // A video ad takes the focus too, so no pause message is sent while one is showing; the report
    // and the save still happen. The message carries true for pause and false for resume.
    if (!GameFrame::GlobalData::IsLookVideo())
        GameFrame::MsgDispatcher::SendMessage("GamePause", {engine::Box(!hasFocus)});
    ReportFocus(hasFocus);
    if (!hasFocus) {
        SaveAll();
        CLog::Log("数据存储完成");
    }
}

void MineGameMain::ReportFocus(bool hasFocus) {
    auto reports = PLXSDK::ReportManager::Instance();
    if (!reports) return;
    // Focus can change while the controllers do not exist; the report then carries 0 for level and
    // stars.
    const int level = PlayerDataCtr::HasInstance() ? PlayerDataCtr::I().LevelId() : 0;
    const int stars = GameStarCtr::HasInstance() ? GameStarCtr::I().LevelStarCount : 0;
    using namespace PLXSDK::NewReport::JsonProperties;
    if (hasFocus) {
        auto record = std::make_shared<game_continue>();
        record->mode_level = level;
        record->mode_level_score = stars;
        reports->NewReportGameContinue(record);
    } else {
        auto record = std::make_shared<game_pause>();
        record->mode_level = level;
        record->mode_level_score = stars;
        reports->NewReportGamePause(record);
    }
}

// Unlike the save on lost focus, this one does not depend on EnterGame.
void MineGameMain::OnApplicationQuit() { SaveAll(); }

}  // namespace Proj_Brov3D

REFLECT_DEFINE(::Proj_Brov3D::MineGameMain)
