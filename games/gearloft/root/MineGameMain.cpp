#include "games/gearloft/root/MineGameMain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/cs/Parse.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PointerEvents.h"
#include "engine/scene/QualitySettings.h"
#include "engine/assets/TextAsset.h"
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
#include "framework/kernel/numbers/BigNumExtension.h"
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
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/root/GearloftControllers.h"
#include "games/gearloft/root/procedure/ProcedureExitGame.h"
#include "games/gearloft/root/procedure/ProcedurePreLoad.h"
#include "games/gearloft/root/procedure/ProcedureStarGame.h"
#include "games/gearloft/ui/LoadingUI.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/bridge/SDKToolManager.h"
#include "sdk/services/IapManager.h"
#include "sdk/services/ReportManager.h"

namespace Proj_Gearloft {

using namespace GameFrame;

std::vector<std::pair<int, int>> MineGameMain::ParseLayerCollisionMatrix(const std::string& text) {
    std::vector<std::pair<int, int>> pairs;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('_', start);
        if (end == std::string::npos) end = text.size();
        const std::string record = text.substr(start, end - start);
        start = end + 1;
        if (record.empty()) continue;
        const size_t comma = record.find(',');
        if (comma == std::string::npos) continue;
        auto number = [](const std::string& field) {
            int32_t value = 0;
            engine::cs::TryParseInt(field, value);
            return value;
        };
        const std::string second = record.substr(comma + 1);
        pairs.emplace_back(number(record.substr(0, comma)), number(second.substr(0, second.find(','))));
    }
    return pairs;
}

void MineGameMain::Awake() {
    IsCanStartGame = false;
    MineGameDefaultProjectSetting();
    PLXSDKManager::InitSDK();
    AppName = GlobalData::MineAppName;
    appDefaultLangType = LangModule::DefaultLang();
    if (static_cast<int32_t>(LangModule::Library()) != 0) langLibrary = LangModule::Library();
    AppSetting::SetMineGameName(AppName);
    CLog::Log("进入到小游戏场景:" + AppName);
    engine::Object::DontDestroyOnLoad(gameObject());
    UserDataPrefs::OnInit();
    RegisterModule();
}

void MineGameMain::MineGameDefaultProjectSetting() {
    engine::Physics::SetGravity(engine::Vector3(0, 1, 0) * -9.81f);
    engine::Time::SetFixedDeltaTime(0.02f);
    engine::QualitySettings::SetQualityLevel(0, false);
    engine::QualitySettings::SetPixelLightCount(0);
    engine::QualitySettings::SetShadows(engine::ShadowQuality::Disable);
    engine::QualitySettings::SetShadowResolution(engine::ShadowResolution::Low);
    engine::QualitySettings::SetShadowDistance(50);
    engine::QualitySettings::SetVSyncCount(0);
    // A press on a window does not also press the stall or entry drawn under it.
    engine::PointerEvents::SetIgnoreWhenOverUI(true);
}

void MineGameMain::RegisterModule() {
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
        IsStartInitialize = false;
        GameFrameInitOver();
        return;
    }
    auto module = queue.front();
    queue.pop_front();
    InitializeNextGameFrameModule = false;
    GameFrameEntry::Initialize(module, engine::Action<>(this, &MineGameMain::OneGameFrameModuleInitializeOver));
}

void MineGameMain::UpdateInitialize() {
    if (!IsStartInitialize || !InitializeNextGameFrameModule) return;
    InitializeNextGameFrameModule = false;
    if (queue.empty()) {
        IsStartInitialize = false;
        GameFrameInitOver();
        return;
    }
    auto module = queue.front();
    queue.pop_front();
    GameFrameEntry::Initialize(module, engine::Action<>(this, &MineGameMain::OneGameFrameModuleInitializeOver));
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
    if (IsCanStartGame) StartGame();
    GameFrameEntry::ResourcesModuleUpdate(dt, real);
}

void MineGameMain::GameFrameInitOver() {
    CLog::Log("模块Initialize完成");
    GameFrameEntry::Start();
    GameFrameEntry::GetModule<LangModule>()->SetLocalLangLibrary(langLibrary, appDefaultLangType);
    SetLayerCollisionMatrix();
    StartCoroutine(OpenLoadingUI([this] { LoadingUIShow(); }));
}

void MineGameMain::SetLayerCollisionMatrix() {
    for (int a = 0; a < 32; ++a) {
        for (int b = a; b < 32; ++b) engine::Physics::IgnoreLayerCollision(a, b, false);
    }
    engine::Ref<MineGameMain> self = SelfRef<MineGameMain>();
    ResLoadHelper::LoadAsset("data/LayerCollisionMatrix.bytes", [self](std::shared_ptr<ResourcesInfo> info) {
        if (!self || !info) return;
        auto asset = info->LoadAsset<engine::TextAsset>("LayerCollisionMatrix");
        if (!asset) return;
        const std::string text = asset->text();
        CLog::Log(text);
        for (const auto& [a, b] : ParseLayerCollisionMatrix(text)) {
            if (a >= 0 && a < 32 && b >= 0 && b < 32) engine::Physics::IgnoreLayerCollision(a, b, true);
        }
    });
}

engine::Routine MineGameMain::OpenLoadingUI(std::function<void()> loadOver) {
    if (auto curtain = TransitionAnima::I()) curtain->Show({});
    CLog::Log("OpenLoadingUI");
    auto window = GameFrameEntry::GetModule<UIModule>()->Show<UI::LoadingUI>();
    if (window) co_await window->AwaitRoutine();
    if (loadOver) loadOver();
}

void MineGameMain::LoadingUIShow() {
    CLog::Log("LoadingUIOpen");
    SDKToolManager::NotifyGameStart_Override();
    if (ConfigMgr::Instance().IsInitialize) {
        ConfigLoadOver(nullptr);
        return;
    }
    engine::Ref<MineGameMain> self = SelfRef<MineGameMain>();
    ResLoadHelper::LoadAsset("data/config", [self](std::shared_ptr<ResourcesInfo> info) {
        if (!self) return;
        if (!info) {
            CLog::Error("配置文件包data/config加载失败");
            return;
        }
        self->ConfigLoadOver(std::move(info));
    });
}

void MineGameMain::ConfigLoadOver(std::shared_ptr<ResourcesInfo> resourcesInfo) {
    CLog::Log("ConfigLoadOver");
    ConfigMgr::Instance().SetConfigABRes(std::move(resourcesInfo));
    ConfigMgr::Instance().Initialize();
    IsCanStartGame = true;
}

void MineGameMain::StartGame() {
    IsCanStartGame = false;
    MnieGameProjectSetting();
    RegisterProcedure();
    GamePath::Instance().FindMineGamePath();
    SetLangData();
    SetAutioData();
    SetEffectData();
    RegisterLogicCtr();
    SetBigNumSymbol();
    GameFrameEntry::GetModule<MineGameLogicModule>()->InitCtrl();
    IsInitialize = true;
    CLog::Log("开始游戏");
    AppInfoManager::SetGameId(gameId);
    GlobalData::CheckNewDay();
    if (auto report = PLXSDK::ReportManager::Instance()) report->StartMineGame();
    MsgDispatcher::AddEventListener("ExitGame", MsgDispatcher::EventHandler(this, &MineGameMain::ExitGame));
    GameFrameEntry::GetModule<ProcedureManager>()->StartProcedure<Procedure::ProcedurePreLoad>();
}

void MineGameMain::MnieGameProjectSetting() {
    // A release build writes no ordinary lines; errors are always written.
    if (GlobalData::IsReleaseVersion()) CLog::SetIsShowLog(false);
    engine::Input::SetMultiTouchEnabled(false);
}

void MineGameMain::RegisterProcedure() {
    std::vector<std::shared_ptr<ProcedureBase>> procedures{std::make_shared<Procedure::ProcedurePreLoad>(),
                                                           std::make_shared<Procedure::ProcedureStarGame>(),
                                                           std::make_shared<Procedure::ProcedureExitGame>()};
    GameFrameEntry::GetModule<ProcedureManager>()->Register(procedures);
}

void MineGameMain::SetLangData() {
    LangModule::LangTable table;
    for (const auto& [id, row] : ConfigMgr::Instance().dicLanguage) {
        if (!row || table.find(row->id) != table.end()) continue;
        LangData data;
        data.id = row->id;
        data.zh_cn = row->zh_cn;
        data.zh_tw = row->zh_tw;
        data.en = row->en;
        data.ja = row->ja;
        data.ko = row->ko;
        table.emplace(row->id, std::move(data));
    }
    GameFrameEntry::GetModule<LangModule>()->SetLangData(std::move(table));
}

void MineGameMain::SetAutioData() {
    std::vector<AudioData> rows;
    for (const auto& [id, row] : ConfigMgr::Instance().dicAudio) {
        if (!row) continue;
        AudioData data;
        data.id = row->id;
        data.VoiceType = static_cast<VoiceType>(row->VoiceType);
        data.Atype = row->Atype;
        data.Ptype = row->Ptype;
        data.StartTime = row->StartTime;
        data.EndTime = row->EndTime;
        data.Vol = static_cast<float>(row->Vol) / 100.0f;
        data.ResPath = row->ResPath;
        rows.push_back(std::move(data));
    }
    AudioManager::Instance().InitAudioManager(rows);
}

void MineGameMain::SetEffectData() {
    auto table = std::make_shared<EffectTable>();
    for (const auto& [id, row] : ConfigMgr::Instance().dicEffect) {
        if (!row || table->find(row->id) != table->end()) continue;
        auto data = std::make_shared<EffectData>();
        data->id = row->id;
        data->type = row->type;
        data->res = row->res;
        data->duration = row->duration;
        table->emplace(row->id, data);
    }
    GameFrameEntry::GetModule<EffectModule>()->SetEffectData(table);
}

void MineGameMain::RegisterLogicCtr() {
    engine::Application::SetTargetFrameRate(60);
    RegisterGearloftControllers(*GameFrameEntry::GetModule<MineGameLogicModule>());
    ConfigMgr::Instance().InitProcedure();
}

void MineGameMain::SetBigNumSymbol() {
    ConfigMgr::Instance().InitReadConfig();
    BigNumExtension::SetBigNumSymbol(ConfigMgr::Instance().bigNumber);
}

void MineGameMain::SaveAll() {
    DataManagerPool::Instance().SaveData(true);
    UserDataPrefs::OnSave();
}

void MineGameMain::OnApplicationFocus(bool focus) {
    CLog::Log(std::string("OnApplicationFocus：") + (focus ? "True" : "False"));
    if (!EnterGame) return;
    if (!GlobalData::IsLookVideo()) MsgDispatcher::SendMessage("GamePause", engine::BoxArray{engine::Box(!focus)});
    if (!focus) {
        SaveAll();
        CLog::Log("数据存储完成");
    }
}

void MineGameMain::OnApplicationQuit() {
    if (DataManagerPool::Instance().Models()) SaveAll();
    else UserDataPrefs::OnSave();
}

void MineGameMain::ExitGame(const engine::BoxArray*) {
    CLog::Log("客户端逻辑退出完成，开始释放资源");
    AudioManager::Instance().Destroy();
    IsDestory = true;
    engine::PointerEvents::SetIgnoreWhenOverUI(false);
    IapManager::CloseIapProcedure();
    MsgDispatcher::RemoveEventListener("ExitGame", MsgDispatcher::EventHandler(this, &MineGameMain::ExitGame));
    engine::Object::Destroy(gameObject());
    if (auto updates = UpdateManager::Instance()) engine::Object::Destroy(updates->gameObject());
    UserDataPrefs::OnSave();
    MsgDispatcher::ClearEvent();
    EnterGame = false;
}

}  // namespace Proj_Gearloft
