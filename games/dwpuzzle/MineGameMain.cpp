#include "games/dwpuzzle/MineGameMain.h"

#include <clocale>

#include "engine/assets/TextAsset.h"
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
#include "framework/kernel/widgets/VideoBtnManager.h"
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
#include "games/dwpuzzle/AnalyticsBridge.h"
#include "games/dwpuzzle/ChallengeLevelControl.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/GuideControl.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/ProcessControl.h"
#include "games/dwpuzzle/Procedures.h"
#include "games/dwpuzzle/SkinControl.h"
#include "games/dwpuzzle/UtilityHelper.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/bridge/SDKToolManager.h"

namespace DwPuzzle {

using GameFrame::CLog;
using GameFrame::GameFrameEntry;

void MineGameMain::Awake() {
    IsCanStartGame = false;
    MineGameDefaultProjectSetting();
    GameFrame::PLXSDKManager::InitSDK();
    AppName = GameFrame::GlobalData::MineAppName == "-1" ? std::string("DwPuzzle") : GameFrame::GlobalData::MineAppName;
    langLibrary = GameFrame::LocalELangLibrary::ZH_CN | GameFrame::LocalELangLibrary::EN;
    appDefaultLangType = GameFrame::ELangType::ZH_CN;
    GameFrame::AppSetting::SetMineGameName(AppName);
    CLog::Log("进入到小游戏场景:" + AppName);
    engine::Object::DontDestroyOnLoad(gameObject());
    GameFrame::UserDataPrefs::OnInit();
    RegisterModule();
}

void MineGameMain::MineGameDefaultProjectSetting() {
    // The engine's physics, shadows and quality live elsewhere; the fixed step is ours to set.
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

void MineGameMain::SetLayerCollisionMatrix() {
    GameFrame::ResLoadHelper::LoadAsset("data/LayerCollisionMatrix.bytes", [](std::shared_ptr<GameFrame::ResourcesInfo> info) {
        auto text = info ? info->mainObject().As<engine::TextAsset>() : engine::Ref<engine::TextAsset>();
        if (!text) return;
        CLog::Log(text->text());
        // Pairs "a,b" joined by "_"; the water-sort board has no physics, so the pairs are only read.
        int pairs = 0;
        const std::string& all = text->text();
        size_t start = 0;
        while (start <= all.size()) {
            size_t end = all.find('_', start);
            std::string entry = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (entry.find(',') != std::string::npos) ++pairs;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        (void)pairs;
    });
}

engine::Routine MineGameMain::OpenLoadingUI() {
    if (auto curtain = GameFrame::TransitionAnima::I()) curtain->Show({});
    CLog::Log("OpenLoadingUI");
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
    GameFrame::ResLoadHelper::LoadAsset("Data/Config", [self](std::shared_ptr<GameFrame::ResourcesInfo> info) {
        if (self) self->ConfigLoadOver(info);
    });
}

void MineGameMain::ConfigLoadOver(std::shared_ptr<GameFrame::ResourcesInfo> bundle) {
    CLog::Log("ConfigLoadOver");
    if (!bundle && !ConfigMgr::Instance().IsInitialize) CLog::Error("DwPuzzle: 配置包加载失败 data/config");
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
        if (IsInitialize) return;
    }
    GameFrameEntry::ResourcesModuleUpdate(dt, real);
}

void MineGameMain::MnieGameProjectSetting() { AnalyticsBridge::UseAllReports(); }

void MineGameMain::RegisterProcedure() {
    auto pm = GameFrameEntry::GetModule<GameFrame::ProcedureManager>();
    pm->Register({std::make_shared<ProcedurePreLoad>(), std::make_shared<ProcedureStarGame>(),
                  std::make_shared<ProcedureExitGame>()});
}

void MineGameMain::SetLangData() {
    GameFrame::LangModule::LangTable table;
    for (const auto& [id, row] : ConfigMgr::Instance().dicLanguage) {
        if (!row) continue;
        GameFrame::LangData data;
        data.id = row->id;
        data.zh_cn = row->zh_cn;
        data.zh_tw = row->zh_tw;
        data.en = row->en;
        data.ja = row->ja;
        data.ko = row->ko;
        table[data.id] = data;
    }
    // AddOtherLangData: the Russian and Spanish texts of the same rows.
    for (const auto& [id, row] : ConfigMgr::Instance().dicLanguage) {
        if (!row) continue;
        auto it = table.find(row->id);
        if (it == table.end()) continue;
        it->second.ru = row->ru;
        it->second.sp = row->sp;
    }
    if (auto lang = GameFrameEntry::HaveModule<GameFrame::LangModule>()) lang->SetLangData(std::move(table));
}

void MineGameMain::SetAutioData() {
    std::vector<GameFrame::AudioData> rows;
    for (const auto& [id, row] : ConfigMgr::Instance().dicAudio) {
        if (!row) continue;
        GameFrame::AudioData data;
        data.id = row->id;
        data.VoiceType = static_cast<GameFrame::VoiceType>(row->VoiceType);
        data.Atype = row->Atype;
        data.Ptype = row->Ptype;
        data.StartTime = row->StartTime;
        data.EndTime = row->EndTime;
        data.Vol = static_cast<float>(row->Vol) / 100.0f;
        data.ResPath = row->ResPath;
        rows.push_back(data);
    }
    GameFrame::AudioManager::Instance().InitAudioManager(rows);
}

void MineGameMain::SetEffectData() {
    auto table = std::make_shared<GameFrame::EffectTable>();
    for (const auto& [id, row] : ConfigMgr::Instance().dicEffect) {
        if (!row) continue;
        auto data = std::make_shared<GameFrame::EffectData>();
        data->id = row->id;
        data->type = row->type;
        data->res = row->res;
        data->duration = row->duration;
        (*table)[data->id] = data;
    }
    if (auto effects = GameFrameEntry::HaveModule<GameFrame::EffectModule>()) effects->SetEffectData(table);
}

void MineGameMain::RegisterLogicCtr() {
    auto logic = GameFrameEntry::GetModule<GameFrame::MineGameLogicModule>();
    logic->RegisterLogicCtr(LevelControl::Shared());
    logic->RegisterLogicCtr(SkinControl::Shared());
    logic->RegisterLogicCtr(SkinUIControl::Shared());
    logic->RegisterLogicCtr(GuideControl::Shared());
    logic->RegisterLogicCtr(ProcessControl::Shared());
    logic->RegisterLogicCtr(ChallengeLevelUIControl::Shared());
    logic->RegisterLogicCtr(ChallengeLevelControl::Shared());
    auto videoTable = std::make_shared<GameFrame::VideoBtnManager::Table>();
    UtilityHelper::InitVideoBtnData(*videoTable);
    GameFrame::VideoBtnManager::SetVideoBtnData(videoTable);
    ProcessControl::I().InitChannelData();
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
    AnalyticsBridge::StartMineGame();
    GameFrame::MsgDispatcher::AddEventListener("ExitGame", GameFrame::MsgDispatcher::EventHandler(this, &MineGameMain::ExitGame));
    GameFrameEntry::GetModule<GameFrame::ProcedureManager>()->StartProcedure<ProcedurePreLoad>();
}

void MineGameMain::SaveAll() {
    GameFrame::UserDataPrefs::OnSave();
    if (GameFrame::DataManagerPool::Instance().Models()) GameFrame::DataManagerPool::Instance().SaveData(true);
}

void MineGameMain::ExitGame(const engine::BoxArray*) {
    CLog::Log("客户端逻辑退出完成，开始释放资源");
    GameFrame::AudioManager::Instance().Destroy();
    IsDestory = true;
    AnalyticsBridge::CloseIapProcedure();
    GameFrame::UserDataPrefs::OnSave();
    if (auto um = GameFrame::UpdateManager::Instance()) engine::Object::Destroy(um->gameObject());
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

}  // namespace DwPuzzle

REFLECT_DEFINE(::DwPuzzle::MineGameMain)
