#include "games/pemto/root/MineGameMain.h"

#include <cstdlib>

#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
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
#include "engine/input/Input.h"
#include "engine/scene/QualitySettings.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/logic/LevelControl.h"
#include "games/pemto/logic/Skin.h"
#include "games/pemto/root/BallTask.h"
#include "games/pemto/root/GameConfig.h"
#include "games/pemto/root/PemtoWindows.h"
#include "games/pemto/root/Player.h"
#include "games/pemto/root/RedDotControl.h"
#include "games/pemto/root/RootPlayHost.h"
#include "sdk/services/IapManager.h"
#include "sdk/services/ReportManager.h"
#include "games/pemto/root/ProcessControl.h"
#include "games/pemto/root/Procedures.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/bridge/SDKToolManager.h"

namespace Proj_pemto {

using GameFrame::CLog;
using GameFrame::GameFrameEntry;

void MineGameMain::Awake() {
    IsCanStartGame = false;
    MineGameDefaultProjectSetting();
    GameFrame::PLXSDKManager::InitSDK();
    AppName = GameFrame::GlobalData::MineAppName == "-1" ? std::string("Proj_pemto") : GameFrame::GlobalData::MineAppName;
    langLibrary = GameFrame::LocalELangLibrary::ZH_CN | GameFrame::LocalELangLibrary::EN;
    appDefaultLangType = GameFrame::ELangType::ZH_CN;
    GameFrame::AppSetting::SetMineGameName(AppName);
    CLog::Log("进入到小游戏场景:" + AppName);
    engine::Object::DontDestroyOnLoad(gameObject());
    GameFrame::UserDataPrefs::OnInit();
    RegisterModule();
}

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
    if (queue.empty()) return;
    auto first = queue.front();
    queue.pop_front();
    InitializeNextGameFrameModule = false;
    GameFrameEntry::Initialize(first, engine::Action<>(this, &MineGameMain::OneGameFrameModuleInitializeOver));
}

void MineGameMain::OneGameFrameModuleInitializeOver() { InitializeNextGameFrameModule = true; }

void MineGameMain::UpdateInitialize() {
    if (!IsStartInitialize || !InitializeNextGameFrameModule) return;
    InitializeNextGameFrameModule = false;
    if (!queue.empty()) {
        auto next = queue.front();
        queue.pop_front();
        GameFrameEntry::Initialize(next, engine::Action<>(this, &MineGameMain::OneGameFrameModuleInitializeOver));
        return;
    }
    IsStartInitialize = false;
    GameFrameInitOver();
}

void MineGameMain::GameFrameInitOver() {
    CLog::Log("模块Initialize完成");
    GameFrameEntry::Start();
    if (auto lang = GameFrameEntry::HaveModule<GameFrame::LangModule>()) lang->SetLocalLangLibrary(langLibrary, appDefaultLangType);
    SetLayerCollisionMatrix();
    StartCoroutine(OpenLoadingUI());
}

int MineGameMain::ApplyLayerCollisionText(std::string_view all) {
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b) engine::Physics::IgnoreLayerCollision(a, b, false);
    auto toLayer = [](std::string_view field) {
        std::string s(field);
        char* end = nullptr;
        long v = std::strtol(s.c_str(), &end, 10);
        if (s.empty() || end == s.c_str() || *end != '\0') return 0L;
        return v;
    };
    int applied = 0;
    size_t start = 0;
    while (start <= all.size()) {
        size_t cut = all.find('_', start);
        std::string_view piece = all.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start);
        size_t comma = piece.find(',');
        if (!piece.empty() && comma != std::string_view::npos) {
            std::string_view second = piece.substr(comma + 1);
            second = second.substr(0, second.find(','));
            const long a = toLayer(piece.substr(0, comma));
            const long b = toLayer(second);
            if (a < 0 || a > 31 || b < 0 || b > 31) {
                CLog::Error("Proj_pemto: 层碰撞配置的层号无效 ", std::string(piece));
            } else {
                engine::Physics::IgnoreLayerCollision(static_cast<int>(a), static_cast<int>(b), true);
                ++applied;
            }
        }
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    return applied;
}

void MineGameMain::SetLayerCollisionMatrix() {
    ApplyLayerCollisionText({});
    GameFrame::ResLoadHelper::LoadAsset("Data/LayerCollisionMatrix.bytes", [](std::shared_ptr<GameFrame::ResourcesInfo> info) {
        auto text = info ? info->mainObject().As<engine::TextAsset>() : engine::Ref<engine::TextAsset>();
        if (!text) return;
        CLog::Log(text->text());
        ApplyLayerCollisionText(text->text());
    });
}

engine::Routine MineGameMain::OpenLoadingUI() {
    if (auto curtain = GameFrame::TransitionAnima::I()) curtain->Show({});
    CLog::Log("OpenLoadingUI");
    if (PemtoWindows::openLoadingUI) co_await PemtoWindows::openLoadingUI();
    for (int i = 0; i < 3; ++i) co_await engine::WaitForEndOfFrame{};
    LoadingUIShow();
}

void MineGameMain::LoadingUIShow() {
    CLog::Log("LoadingUIOpen");
    GameFrame::SDKToolManager::NotifyGameStart_Override();
    if (ConfigLoaded) {
        ConfigLoadOver(nullptr);
        return;
    }
    engine::Ref<MineGameMain> self = SelfRef<MineGameMain>();
    GameFrame::ResLoadHelper::LoadAsset("Data/Config", [self](std::shared_ptr<GameFrame::ResourcesInfo> info) {
        if (self) self->ConfigLoadOver(info);
    });
}

void MineGameMain::ConfigLoadOver(std::shared_ptr<GameFrame::ResourcesInfo> bundle) {
    CLog::Log("ConfigLoadOver");
    auto& cfg = Config::GameConfig::Instance();
    if (!cfg.IsInitialize) {
        cfg.SetConfigABRes(bundle);
        cfg.Initialize();
        if (bundle) {
            auto table = [&](const char* name) -> std::string {
                auto asset = bundle->LoadAsset<engine::TextAsset>(name);
                return asset ? asset->text() : std::string("[]");
            };
            auto& channels = Process::ChannelTables::Instance();
            channels.LoadChannel(table("ChannelConfig"));
            channels.LoadChannelProcedure(table("ChannelProcedureConfig"));
        }
        ConfigLoaded = cfg.IsInitialize;
    }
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

void MineGameMain::MnieGameProjectSetting() {
    PLXSDK::ReportManager::useReportType = PLXSDK::UseReportType::ALL;
    if (auto ui = GameFrameEntry::HaveModule<GameFrame::UIModule>()) ui->UIWindowSortingOrderBy300 = true;
    engine::Physics::SetGravity(engine::Vector3(0, -40, 0));
    engine::QualitySettings::SetQualityLevel(2, true);
    engine::QualitySettings::SetShadowDistance(150);
    engine::QualitySettings::SetShadows(engine::ShadowQuality::HardOnly);
    engine::QualitySettings::SetShadowResolution(engine::ShadowResolution::High);
    engine::Input::SetMultiTouchEnabled(false);
    engine::Application::SetTargetFrameRate(60);
}

void MineGameMain::RegisterProcedure() {
    auto pm = GameFrameEntry::GetModule<GameFrame::ProcedureManager>();
    pm->Register({std::make_shared<Procedure::ProcedurePreLoad>(), std::make_shared<Procedure::ProcedureStarGame>(),
                  std::make_shared<Procedure::ProcedureExitGame>()});
}

void MineGameMain::SetLangData() {
    GameFrame::LangModule::LangTable table;
    for (const auto& [id, row] : Config::GameConfig::Instance().dicLanguage) {
        GameFrame::LangData data;
        data.id = row->id;
        data.zh_cn = row->zh_cn;
        data.zh_tw = row->zh_tw;
        data.en = row->en;
        data.ja = row->ja;
        data.ko = row->ko;
        table[row->id] = data;
    }
    AddOtherLangData(table);
    if (auto lang = GameFrameEntry::HaveModule<GameFrame::LangModule>()) lang->SetLangData(std::move(table));
}

void MineGameMain::AddOtherLangData(GameFrame::LangModule::LangTable& table) {
    for (const auto& [id, row] : Config::GameConfig::Instance().dicLanguage) {
        auto it = table.find(row->id);
        if (it == table.end()) continue;
        it->second.ru = row->ru;
        it->second.sp = row->sp;
        it->second.fr = row->fr;
        it->second.po = row->po;
        it->second.ge = row->ge;
    }
}

void MineGameMain::SetAutioData() {
    std::vector<GameFrame::AudioData> rows;
    for (const auto& [id, row] : Config::GameConfig::Instance().dicAudio) {
        GameFrame::AudioData data;
        data.id = row->id;
        data.VoiceType = static_cast<GameFrame::VoiceType>(row->VoiceType);
        data.Atype = row->Atype;
        data.Ptype = row->Ptype;
        data.StartTime = static_cast<int>(row->StartTime);
        data.EndTime = static_cast<int>(row->EndTime);
        data.Vol = static_cast<float>(row->Vol) / 100.0f;
        data.ResPath = row->ResPath;
        rows.push_back(data);
    }
    GameFrame::AudioManager::Instance().InitAudioManager(rows);
}

void MineGameMain::SetEffectData() {
    auto table = std::make_shared<GameFrame::EffectTable>();
    for (const auto& [id, row] : Config::GameConfig::Instance().dicEffect) {
        auto data = std::make_shared<GameFrame::EffectData>();
        data->id = row->id;
        data->type = row->type;
        data->res = row->res;
        data->duration = row->duration;
        (*table)[row->id] = data;
    }
    if (auto fx = GameFrameEntry::HaveModule<GameFrame::EffectModule>()) fx->SetEffectData(table);
}

void MineGameMain::RegisterLogicCtr() {
    PlayHost::Install(std::make_shared<RootPlayHost>());
    auto logic = GameFrameEntry::GetModule<GameFrame::MineGameLogicModule>();
    logic->RegisterLogicCtr(Process::ProcessControl::Shared());
    logic->RegisterLogicCtr(Ball::BallControl::Shared());
    logic->RegisterLogicCtr(Player::PlayerControl::Shared());
    logic->RegisterLogicCtr(LevelControl::Shared());
    logic->RegisterLogicCtr(Skin::SkinControl::Shared());
    logic->RegisterLogicCtr(BallTask::BallTaskControl::Shared());
    logic->RegisterLogicCtr(RedDot::RedDotControl::Shared());
    auto& process = Process::ProcessControl::I();
    process.InitProcedure();
    Config::GameConfig::Instance().InitChanelData(process.procedureConfig.configMode, process.procedureConfig.CollectionMode);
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
    CLog::Log("OnApplicationFocus:", hasFocus ? "True" : "False");
    if (!EnterGame) return;
    if (!GameFrame::GlobalData::IsLookVideo())
        GameFrame::MsgDispatcher::SendMessage("GamePause", {engine::Box(!hasFocus)});
    if (!hasFocus) {
        SaveAll();
        CLog::Log("数据存储完成");
    }
}

void MineGameMain::OnApplicationQuit() { SaveAll(); }

}  // namespace Proj_pemto

REFLECT_DEFINE(::Proj_pemto::MineGameMain)
