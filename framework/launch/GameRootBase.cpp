/*
 * Carries a game from scene creation to play and back out, driven by flags rather than nested
 * calls. Start initialises the first module and Update the rest, since each completion callback
 * only raises a flag that a later Update acts on. The finished chain leads through the loading
 * routine to the configuration load, whose answer raises IsCanStartGame; StartGame then sets
 * IsInitialize, and from there Update drives the whole framework. configPending_ decides between
 * the bundle and its timeout, whichever comes first. Once IsDestory is set, Start, Update and both
 * exits return at once.
 */
#include "framework/launch/GameRootBase.h"

#include <cmath>

#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/cs/Parse.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/FsmManager.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MineGameLogicModule.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/ProcedureManager.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/SaveOrder.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/hook/Hook.h"
#include "framework/kernel/lang/GameFrameWorkLang.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/reddot/RedDotModule.h"
#include "framework/kernel/time/TimeModule.h"
#include "framework/kernel/widgets/PhysicsUpdateRate.h"
#include "framework/kernel/widgets/QualityCheck.h"
#include "framework/kernel/widgets/WidgetTypes.h"
#include "framework/resources/assets/AssetbundleModule.h"
#include "framework/resources/assets/ResLoadHelper.h"
#include "framework/resources/assets/ResourcesModule.h"
#include "framework/resources/assets/VersionMondule.h"
#include "framework/resources/files/GamePath.h"
#include "framework/resources/pool/ObjectPoolManager.h"
#include "framework/ui/ConfirmTips.h"
#include "framework/ui/EffectModule.h"
#include "framework/ui/TransitionAnima.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/audio/AudioManager.h"

namespace GameFrame {

// For example, "8,9_3,x,7_5" gives (8,9) and (3,0): "x" is no number, the 7 is a third field, and
// "5" has no comma.
std::vector<std::pair<int, int>> GameRootBase::ParseLayerCollisionMatrix(std::string_view text) {
    std::vector<std::pair<int, int>> pairs;
    auto number = [](std::string_view field) {
        int32_t value = 0;
        engine::cs::TryParseInt(field, value);
        return value;
    };
    size_t start = 0;
    // start may equal the size after a trailing "_"; that last record is empty, is skipped, and
    // the loop ends.
    while (start <= text.size()) {
        const size_t cut = text.find('_', start);
        const std::string_view record =
            text.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start);
        const size_t comma = record.find(',');
        if (!record.empty() && comma != std::string_view::npos) {
            std::string_view second = record.substr(comma + 1);
            // Without a second comma find returns npos, and substr then keeps the whole rest.
            second = second.substr(0, second.find(','));
            pairs.emplace_back(number(record.substr(0, comma)), number(second));
        }
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    return pairs;
}

int GameRootBase::ApplyLayerCollisionText(std::string_view text) {
    // The matrix is global to the physics engine, so pairs switched off earlier would otherwise
    // stay off. Starting b at 31 and stopping at a visits each unordered pair once, a layer with
    // itself included: 528 calls.
    for (int a = 0; a < 32; ++a) {
        for (int b = 31; b >= a; --b) engine::Physics::IgnoreLayerCollision(a, b, false);
    }
    // Counts accepted records, so a pair listed twice counts twice.
    int applied = 0;
    for (const auto& [a, b] : ParseLayerCollisionMatrix(text)) {
        if (a < 0 || a > 31 || b < 0 || b > 31) {
            CLog::Error("层碰撞配置的层号无效: " + std::to_string(a) + "," + std::to_string(b) +
                        " (layers are 0 to 31); the pair is skipped");
            continue;
        }
        engine::Physics::IgnoreLayerCollision(a, b, true);
        ++applied;
    }
    return applied;
}

void GameRootBase::Awake() {
    IsCanStartGame = false;
    // Must come before PlaceFramePieces, which derives the physics rate from the fixed step set
    // here.
    MineGameDefaultProjectSetting();
    PlaceFramePieces();
    InitSDK();
    const std::string& launched = GlobalData::MineAppName;
    // Both an empty name and "-1" mean that the launcher chose no game.
    AppName = launched.empty() || launched == "-1" ? DefaultAppName() : launched;
    // The launcher settles the app's languages before any game starts; a game started on its
    // own keeps the languages its root was built with.
    if (static_cast<int32_t>(LangModule::Library()) != 0) {
        langLibrary = LangModule::Library();
        appDefaultLangType = LangModule::DefaultLang();
    }
    AppSetting::SetMineGameName(AppName);
    CLog::Log("进入到小游戏场景:" + AppName);
    engine::Object::DontDestroyOnLoad(gameObject());
    UserDataPrefs::OnInit();
    // A switch while this start still loads shuts the modules down under it: the root goes with
    // them. Once the game is in, the exit procedure's "ExitGame" tears it down before that.
    GameFrameEntry::beforeShutdown() += engine::Action<>(this, &GameRootBase::LeaveUnfinishedStart);
    RegisterModule();
}

void GameRootBase::PlaceFramePieces() {
    WidgetTypes::Register();
    // The root lives as long as its game, so the quality check measures the whole play. The
    // physics rate starts as the rate of the fixed step the project settings chose (50 per
    // second for 0.02 s), so placing it changes nothing until a game sets another rate.
    gameObject()->GetOrAddComponent<QualityCheck>();
    // A component already on the object keeps its own rate.
    if (!gameObject()->GetComponent<PhysicsUpdateRate>()) {
        const float step = engine::Time::fixedDeltaTime();
        // Rounded, not truncated: a step of 0.0166667 gives 59.9999, which must become 60 and not
        // 59. A step of zero or less would make the division meaningless, so it falls back to 50.
        gameObject()->AddComponent<PhysicsUpdateRate>()->updatesPerSecond =
            step > 0 ? static_cast<int>(std::lround(1.0f / step)) : 50;
    }
}

void GameRootBase::MineGameDefaultProjectSetting() {
    // The up vector times -9.81 gives gravity (0, -9.81, 0).
    engine::Physics::SetGravity(engine::Vector3(0, 1, 0) * -9.81f);
    engine::Physics::SetSleepThreshold(0.005f);
    engine::Time::SetFixedDeltaTime(0.02f);
    engine::QualitySettings::SetQualityLevel(0, false);
    engine::QualitySettings::SetPixelLightCount(0);
    engine::QualitySettings::SetShadowmaskMode(engine::ShadowmaskMode::Shadowmask);
    engine::QualitySettings::SetShadows(engine::ShadowQuality::Disable);
    engine::QualitySettings::SetShadowResolution(engine::ShadowResolution::Low);
    engine::QualitySettings::SetShadowDistance(50);
    engine::QualitySettings::SetShadowNearPlaneOffset(3);
    engine::QualitySettings::SetVSyncCount(0);
    engine::Application::SetCurrentCulture("en-US");
}

// Runs from StartGame, long after Awake applied the defaults, so an empty field leaves the value
// set there. The frame rate, culture and single touch are set for every game.
void GameRootBase::ApplyProjectSettings() {
    const GameProjectSettings settings = ProjectSettings();
    if (settings.sleepThreshold) engine::Physics::SetSleepThreshold(*settings.sleepThreshold);
    if (settings.gravity) engine::Physics::SetGravity(*settings.gravity);
    if (settings.qualityLevel) engine::QualitySettings::SetQualityLevel(*settings.qualityLevel, settings.applyExpensiveChanges);
    if (settings.shadowDistance) engine::QualitySettings::SetShadowDistance(*settings.shadowDistance);
    if (settings.shadows) engine::QualitySettings::SetShadows(*settings.shadows);
    if (settings.shadowResolution) engine::QualitySettings::SetShadowResolution(*settings.shadowResolution);
    if (settings.shadowProjection) engine::QualitySettings::SetShadowProjection(*settings.shadowProjection);
    engine::Input::SetMultiTouchEnabled(false);
    engine::Application::SetTargetFrameRate(settings.targetFrameRate);
    engine::Application::SetCurrentCulture("en-US");
    // Last, so that a game can still override anything set above.
    MnieGameProjectSetting();
}

// Has to run before Start, which copies the module list into its queue; a module added after that
// copy would not be initialised by this chain.
void GameRootBase::RegisterModule() {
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

void GameRootBase::Start() {
    if (IsDestory) return;
    IsStartInitialize = true;
    queue = GameFrameEntry::GetAllModule();
    if (queue.empty()) {
        // Nothing to initialise: the next frame finishes the initialisation.
        InitializeNextGameFrameModule = true;
        return;
    }
    auto first = queue.front();
    queue.pop_front();
    // Cleared before Initialize, because a module may report completion inside that call; clearing
    // afterwards would wipe out its signal and stall the chain.
    InitializeNextGameFrameModule = false;
    GameFrameEntry::Initialize(first, engine::Action<>(this, &GameRootBase::OneGameFrameModuleInitializeOver));
}

// Takes one step per frame. With two modules that finish immediately, Start initialises the first,
// the first Update the second, and the second Update finds the queue empty and calls
// GameFrameInitOver.
void GameRootBase::UpdateInitialize() {
    if (!IsStartInitialize || !InitializeNextGameFrameModule) return;
    InitializeNextGameFrameModule = false;
    if (queue.empty()) {
        IsStartInitialize = false;
        GameFrameInitOver();
        return;
    }
    auto next = queue.front();
    queue.pop_front();
    GameFrameEntry::Initialize(next, engine::Action<>(this, &GameRootBase::OneGameFrameModuleInitializeOver));
}

void GameRootBase::Update() {
    if (IsDestory) return;
    UpdateInitialize();
    // Checked again, since the step above can run code that tears this root down.
    if (IsDestory) return;
    const float dt = engine::Time::deltaTime();
    const float real = engine::Time::unscaledDeltaTime();
    if (IsInitialize) {
        GameFrameEntry::Update(dt, real);
        return;
    }
    if (IsCanStartGame) {
        // Lowered before the call, so StartGame runs once for each finished load.
        IsCanStartGame = false;
        StartGame();
    }
    // Also reached in the frame that ran StartGame; the full framework update begins with the next
    // one.
    GameFrameEntry::ResourcesModuleUpdate(dt, real);
}

void GameRootBase::GameFrameInitOver() {
    CLog::Log("模块Initialize完成");
    GameFrameEntry::Start();
    // The language is chosen before the loading window opens, so the window can read its texts in
    // it.
    if (auto lang = GameFrameEntry::HaveModule<LangModule>()) lang->SetLocalLangLibrary(langLibrary, appDefaultLangType);
    SetLayerCollisionMatrix();
    StartCoroutine(OpenLoadingUI([this] { LoadingUIShow(); }));
}

void GameRootBase::SetLayerCollisionMatrix() {
    // The empty text makes all layers collide first, so a missing or failed asset does not leave
    // the previous game's pairs in force.
    ApplyLayerCollisionText({});
    ResLoadHelper::LoadAsset(LayerCollisionMatrixName(), [](std::shared_ptr<ResourcesInfo> info) {
        if (!info) return;
        auto text = info->mainObject().As<engine::TextAsset>();
        // The bundle's main object may be of another type; the text is then looked up by name, and
        // without one the full matrix stays.
        if (!text) text = info->LoadAsset<engine::TextAsset>("LayerCollisionMatrix");
        if (!text) return;
        CLog::Log(text->text());
        ApplyLayerCollisionText(text->text());
    });
}

void GameRootBase::ShowLoadingCurtain(bool log) {
    if (auto curtain = TransitionAnima::I()) curtain->Show({});
    if (log) CLog::Log("OpenLoadingUI");
}

void GameRootBase::CloseLoadingUI() {
    if (auto ui = GameFrameEntry::HaveModule<UIModule>()) ui->CloseAllNow();
}

// An override must call loadOver in the end: this sequence reaches LoadingUIShow only through it,
// and the start would otherwise stop behind the curtain.
engine::Routine GameRootBase::OpenLoadingUI(std::function<void()> loadOver) {
    ShowLoadingCurtain();
    co_await engine::NextFrame{};
    if (loadOver) loadOver();
}

void GameRootBase::LoadingUIShow() {
    CLog::Log("LoadingUIOpen");
    NotifyGameStart();
    if (IsConfigInitialize()) {
        ConfigLoadOver(nullptr);
        return;
    }
    // Set before the load is requested, since the callback may run inside LoadAsset and drops its
    // result when the flag is down.
    configPending_ = true;
    const std::string bundle = ConfigBundleName();
    engine::Ref<GameRootBase> self = SelfRef<GameRootBase>();
    ResLoadHelper::LoadAsset(bundle, [self, bundle](std::shared_ptr<ResourcesInfo> info) {
        // A bundle that arrives after the timeout or after TearDown finds the flag lowered, or the
        // root gone, and is ignored.
        if (!self || !self->configPending_) return;
        self->configPending_ = false;
        if (!info) {
            self->ConfigLoadFailed("配置包加载失败: " + bundle);
            return;
        }
        self->ConfigLoadOver(std::move(info));
    });
    // If the load has already answered, the flag is down and no timeout is needed.
    if (configPending_) StartCoroutine(WatchConfigLoad());
}

engine::Routine GameRootBase::WatchConfigLoad() {
    // Real time, so a time scale of zero cannot hold the timeout back.
    co_await engine::WaitForSecondsRealtime{ConfigLoadTimeout};
    if (!configPending_) co_return;
    configPending_ = false;
    ConfigLoadFailed("配置包加载超时: " + ConfigBundleName());
}

// Leaves IsCanStartGame down, so Update goes on driving just the resources module until the player
// leaves. The windows are closed before the curtain and the dialog appear, or CloseAllNow could
// take the dialog with them.
void GameRootBase::ConfigLoadFailed(const std::string& why) {
    IsConfigLoadFailed = true;
    CLog::Error(why + ". " + ConfigLoadFailedText);
    CloseLoadingUI();
    ShowLoadingCurtain(false);
    // The start-game procedure that normally turns "ReadyExitGame" into the exit never ran:
    // the root leaves by itself when the player goes back.
    MsgDispatcher::AddEventListener("ReadyExitGame",
                                    MsgDispatcher::EventHandler(this, &GameRootBase::ReadyExitGameWhileFailed));
    ConfirmTips::ShowConfirm(ConfigLoadFailedMessage(), GameFrameWorkLangKey::True,
                             ConfirmTips::Callback([] { GameFrameEntry::BackToGameGameMenu(); }));
}

std::string GameRootBase::ConfigLoadFailedMessage() {
    const std::string text = GameFrameWorkLang::Get(std::string(ConfigLoadFailedKey));
    // Getting the key itself back counts as a missing row too, so the player is not shown a raw
    // key.
    return text.empty() || text == ConfigLoadFailedKey ? std::string(ConfigLoadFailedText) : text;
}

void GameRootBase::ReadyExitGameWhileFailed(const engine::BoxArray*) {
    // The handler is built from the same object and method as the one added, which is how the
    // dispatcher can match it.
    MsgDispatcher::RemoveEventListener("ReadyExitGame",
                                       MsgDispatcher::EventHandler(this, &GameRootBase::ReadyExitGameWhileFailed));
    ExitGame(nullptr);
}

void GameRootBase::ConfigLoadOver(std::shared_ptr<ResourcesInfo> resourcesInfo) {
    CLog::Log("ConfigLoadOver");
    InstallConfig(std::move(resourcesInfo));
    // Only raises the flag, so StartGame runs from Update and not inside a load callback.
    IsCanStartGame = true;
}

void GameRootBase::RegisterProcedures(std::vector<std::shared_ptr<ProcedureBase>> procedures) {
    AddRegisterProcedure(procedures);
    GameFrameEntry::GetModule<ProcedureManager>()->Register(procedures);
}

void GameRootBase::SetLangData(LangModule::LangTable table) {
    // The game's extra rows go in first, because the table is moved into the module on the next
    // step and is not usable here afterwards.
    AddOtherLangData(table);
    if (auto lang = GameFrameEntry::HaveModule<LangModule>()) lang->SetLangData(std::move(table));
    SetLangImageData();
    // A window shown while the tables loaded (the loading screen) read its keys before there
    // were texts for them.
    if (LangModule::refreshLang) LangModule::refreshLang();
}

void GameRootBase::SetAutioData(std::vector<AudioData> rows) { AudioManager::Instance().InitAudioManager(rows); }

void GameRootBase::SetEffectData(std::shared_ptr<EffectTable> table) {
    if (auto effects = GameFrameEntry::HaveModule<EffectModule>()) effects->SetEffectData(std::move(table));
}

// The order matters: settings and mode come before the procedures are built, and tables and
// controllers are in place before InitCtrl, so that controllers can read their tables while they
// initialise. The first procedure is entered last, when all of this is ready.
void GameRootBase::StartGame() {
    ApplyProjectSettings();
    SetGameMode();
    RegisterProcedure();
    GamePath::Instance().FindMineGamePath();
    SetTableData();
    RegisterLogicCtr();
    SetBigNumSymbol();
    GameFrameEntry::GetModule<MineGameLogicModule>()->InitCtrl();
    // From the next frame on, Update takes the full framework path and no longer looks at
    // IsCanStartGame.
    IsInitialize = true;
    CLog::Log("开始游戏");
    SetNativeGameId(gameId);
    GlobalData::CheckNewDay();
    ReportStartMineGame();
    // Added before the first procedure starts, so an exit sent from within it is heard.
    MsgDispatcher::AddEventListener("ExitGame", MsgDispatcher::EventHandler(this, &GameRootBase::ExitGame));
    StartFirstProcedure();
}

void GameRootBase::SaveAll() { SaveModelsThenStore(); }

void GameRootBase::OnApplicationFocus(bool focus) {
    CLog::Log(std::string("OnApplicationFocus：") + (focus ? "True" : "False"));
    // Until the game raises its flag there is no play to pause, report or save.
    if (!EnterGameFlag()) return;
    // The message carries true when focus is lost. A video takes the focus as well, and that must
    // not count as a pause.
    if (!GlobalData::IsLookVideo()) MsgDispatcher::SendMessage("GamePause", engine::BoxArray{engine::Box(!focus)});
    ReportFocus(focus);
    if (!focus) {
        // Mobile systems may end an app in the background without a quit call, so progress is
        // stored as soon as focus goes.
        SaveAll();
        CLog::Log("数据存储完成");
    }
}

void GameRootBase::OnApplicationQuit() { SaveAll(); }

void GameRootBase::ExitGame(const engine::BoxArray*) {
    // A repeated exit message finds the flag set and does nothing.
    if (IsDestory) return;
    CLog::Log("客户端逻辑退出完成，开始释放资源");
    TearDown(false);
}

void GameRootBase::LeaveUnfinishedStart() {
    if (IsDestory) return;
    // Nothing was played: the models are not saved, as some may not be read yet.
    CLog::Log("游戏启动未完成就切换了, 放弃这次启动: " + AppName);
    TearDown(true);
}

void GameRootBase::TearDown(bool now) {
    // The fields stay readable to the end, however the object goes.
    engine::Ref<GameRootBase> self = SelfRef<GameRootBase>();
    AudioManager::Instance().Destroy();
    // Set before the game's own exit step, so an exit triggered from inside OnExitGame returns
    // instead of tearing down twice.
    IsDestory = true;
    IsStartInitialize = false;
    IsCanStartGame = false;
    // Makes a late bundle callback or a timeout still waiting do nothing.
    configPending_ = false;
    queue.clear();
    OnExitGame();
    CloseIapProcedure();
    MsgDispatcher::RemoveEventListener("ExitGame", MsgDispatcher::EventHandler(this, &GameRootBase::ExitGame));
    MsgDispatcher::RemoveEventListener("ReadyExitGame",
                                       MsgDispatcher::EventHandler(this, &GameRootBase::ReadyExitGameWhileFailed));
    // This event outlives the root; a handler left on it would be called on a destroyed object at
    // the next shutdown.
    GameFrameEntry::beforeShutdown() -= engine::Action<>(this, &GameRootBase::LeaveUnfinishedStart);
    // Left mid-start, the next start begins in this very frame: the routines and per-frame
    // handles of this one (on the update manager, and on this root) must be gone before it.
    if (auto updates = UpdateManager::Instance()) {
        if (now) {
            engine::Object::DestroyImmediate(updates->gameObject());
        } else {
            engine::Object::Destroy(updates->gameObject());
        }
    }
    // Writes the player store alone; the models are not gathered again here, which is what lets an
    // unfinished start leave them unsaved.
    UserDataPrefs::OnSave();
    MsgDispatcher::ClearEvent();
    EnterGameFlag() = false;
    // Nothing of this game is called inside the next one: its registration installs its hooks
    // anew when its root is built again.
    HookRegistry::ClearOwner(DefaultAppName());
    HookRegistry::ClearOwner(HookOwner::RunningGame);
    // The root goes last, because the steps above still call its virtual methods.
    if (now) {
        engine::Object::DestroyImmediate(gameObject());
    } else {
        engine::Object::Destroy(gameObject());
    }
}

}  // namespace GameFrame
