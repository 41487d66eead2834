#pragma once
// GameRootBase: the start-up sequence every game's root object runs, in the scene "MineGameMain".
// On creation it applies the engine settings, starts the native layer, opens the player store
// and registers the framework modules; from its first frame it initialises them one per frame,
// then applies the language choice and the layer-collision matrix, opens the loading window,
// loads the configuration bundle and, on the next frame, starts the game: procedures, tables,
// controllers, the first procedure. It then drives the framework each frame, saves on focus
// loss and quit, and tears itself down on "ExitGame", clearing the hooks its game owns (the
// owner named by DefaultAppName) and those of HookOwner::RunningGame. A root whose start has not
// finished when the app shuts the modules down for another start goes with them
// (LeaveUnfinishedStart).
//
// A game's root derives from this (through SdkGameRoot, which answers the native calls, or
// SdkConfigGameRoot<ConfigMgr>, which also reads the game's configuration set) and overrides
// only what is its own:
//
//   class MineGameMain : public GameFrame::SdkConfigGameRoot<ConfigMgr> {
//       std::string DefaultAppName() const override { return "DwPuzzle"; }
//       bool& EnterGameFlag() override { return EnterGame; }
//       void RegisterProcedure() override;
//       void RegisterLogicCtr() override;
//       void StartFirstProcedure() override;
//   };
//
// A configuration bundle that fails to load, or does not arrive within ConfigLoadTimeout
// seconds, ends the loading window with a logged error and a dialog whose button goes back to
// the game menu.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Box.h"
#include "engine/scene/QualitySettings.h"
#include "framework/kernel/core/GameFrameModule.h"
#include "framework/kernel/lang/ELangType.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/lang/LocalLangLibrary.h"
#include "framework/resources/assets/ResourcesInfo.h"
#include "framework/ui/audio/AudioData.h"
#include "framework/ui/effects/EffectData.h"

namespace GameFrame {

class ProcedureBase;

// The engine settings a game applies when it starts, on top of the shared defaults; an empty
// field keeps the default.
struct GameProjectSettings {
    std::optional<engine::Vector3> gravity;
    std::optional<float> sleepThreshold;
    std::optional<int> qualityLevel;
    bool applyExpensiveChanges = false;
    std::optional<float> shadowDistance;
    std::optional<engine::ShadowQuality> shadows;
    std::optional<engine::ShadowResolution> shadowResolution;
    std::optional<engine::ShadowProjection> shadowProjection;
    int targetFrameRate = 60;
};

class GameRootBase : public engine::Behaviour {
public:
    std::string AppName;
    int gameId = 0;
    bool IsInitialize = false;
    LocalELangLibrary langLibrary = LocalELangLibrary::ZH_CN;
    ELangType appDefaultLangType = ELangType::ZH_CN;
    bool IsStartInitialize = false;
    bool InitializeNextGameFrameModule = false;
    std::deque<std::shared_ptr<GameFrameModule>> queue;
    bool IsCanStartGame = false;
    bool IsDestory = false;
    // Set when the configuration bundle failed or never arrived; the game does not start.
    bool IsConfigLoadFailed = false;

    // Seconds of real time the configuration bundle may take before the loading is given up.
    static constexpr float ConfigLoadTimeout = 30.0f;
    // The error logged when the configuration bundle cannot be had.
    static constexpr const char* ConfigLoadFailedText =
        "The game's tables (the configuration bundle) could not be loaded. Go back to the menu and try again.";
    // The key of the dialog's text in the framework's language table ("Config/GFLanguageConfig").
    static constexpr const char* ConfigLoadFailedKey = "GameRoot.ConfigLoadFailed";
    // The dialog's text in the language its button is in; ConfigLoadFailedText when the table
    // has no row for it.
    static std::string ConfigLoadFailedMessage();

    // Layer pairs "a,b" separated by "_": a record that is empty or has fewer than two fields is
    // skipped, a field that is not a number counts as 0, fields after the second are ignored.
    static std::vector<std::pair<int, int>> ParseLayerCollisionMatrix(std::string_view text);
    // Every pair of the 32 layers collides, then each parsed pair of `text` stops colliding; a
    // layer outside 0..31 is logged and its pair skipped. Returns the pairs applied.
    static int ApplyLayerCollisionText(std::string_view text);

    void OneGameFrameModuleInitializeOver() { InitializeNextGameFrameModule = true; }
    void ExitGame(const engine::BoxArray* args);
    // The app shuts the modules down for another start while this one has not finished (a
    // second B, a game chosen again from the menu, while this one loads): the root goes at once,
    // with its routines, its listeners and the update manager's handles, the game's models
    // unsaved. Nothing once the root has exited.
    void LeaveUnfinishedStart();
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    // The game's own pieces of the sequence.
    // The game's name when the launcher set none (a game started on its own, as in tests).
    virtual std::string DefaultAppName() const = 0;
    // The class-wide "player is inside the game" flag of the game's root.
    virtual bool& EnterGameFlag() = 0;
    // Whether the game's configuration set holds its tables already (a second entry in one run).
    virtual bool IsConfigInitialize() = 0;
    // Hands the loaded bundle (null on a second entry) to the game's configuration set.
    virtual void InstallConfig(std::shared_ptr<ResourcesInfo> bundle) = 0;
    virtual void RegisterProcedure() = 0;
    virtual void RegisterLogicCtr() = 0;
    // Enters the game's pre-load procedure.
    virtual void StartFirstProcedure() = 0;
    // The bundle and text asset names the game ships its tables and layer pairs under.
    virtual std::string ConfigBundleName() const { return "data/config"; }
    virtual std::string LayerCollisionMatrixName() const { return "data/LayerCollisionMatrix.bytes"; }

    // The defaults every game starts from: gravity, sleep threshold, fixed step, quality,
    // shadows, vertical sync and culture. A game adds its own after calling this.
    virtual void MineGameDefaultProjectSetting();
    // The engine settings the game applies when it starts (see GameProjectSettings).
    virtual GameProjectSettings ProjectSettings() const { return {}; }
    // What else the game sets when it starts (report type, window order, log switch).
    virtual void MnieGameProjectSetting() {}
    // Shows the curtain and the game's loading window, then calls `loadOver`. The default waits
    // one frame behind the curtain.
    virtual engine::Routine OpenLoadingUI(std::function<void()> loadOver);
    // Closes the game's loading window after the configuration could not be loaded; by default
    // every open window goes at once (only the loading windows are open by then).
    virtual void CloseLoadingUI();
    // Steps a game may fill; empty by default.
    virtual void SetGameMode() {}
    virtual void AddOtherLangData(LangModule::LangTable& table) { (void)table; }
    virtual void SetLangImageData() {}
    virtual void SetBigNumSymbol() {}
    virtual void AddRegisterProcedure(std::vector<std::shared_ptr<ProcedureBase>>& procedures) { (void)procedures; }
    // Installs the language, audio and effect tables of the game's configuration, usually
    // through SetConfigTables.
    virtual void SetTableData() {}
    // The tables of a configuration set with `dicLanguage`, `dicAudio` and `dicEffect`: the
    // language table (with AddOtherLangData and SetLangImageData), the sounds, the effects.
    template <class Config>
    void SetConfigTables(const Config& config);

    // Builders over a configuration dictionary (id -> row, the row held by value or pointer).
    // Language rows give id, zh_cn, zh_tw, en, ja, ko, and ru, sp, fr, po, ge where they have
    // them; audio rows the volume in percent.
    template <class Dict>
    static LangModule::LangTable BuildLangTable(const Dict& rows);
    template <class Dict>
    static std::vector<AudioData> BuildAudioRows(const Dict& rows);
    template <class Dict>
    static std::shared_ptr<EffectTable> BuildEffectTable(const Dict& rows);
    // What the game reports on a focus change, before saving; nothing by default.
    virtual void ReportFocus(bool focus) { (void)focus; }
    // Every saved model, then the player store (SaveModelsThenStore).
    virtual void SaveAll();
    // Whatever the game undoes on exit, right after per-frame work stops.
    virtual void OnExitGame() {}

    // The native layer, answered by the SDK layer (SdkGameRoot).
    virtual void InitSDK() = 0;
    virtual void NotifyGameStart() = 0;
    virtual void SetNativeGameId(int id) = 0;
    virtual void ReportStartMineGame() = 0;
    virtual void CloseIapProcedure() = 0;

    // Shows the curtain and logs "OpenLoadingUI": the first step of every loading routine.
    void ShowLoadingCurtain(bool log = true);
    // The procedures of RegisterProcedure and AddRegisterProcedure, registered in that order.
    void RegisterProcedures(std::vector<std::shared_ptr<ProcedureBase>> procedures);

    void ApplyProjectSettings();
    void SetLangData(LangModule::LangTable table);
    void SetAutioData(std::vector<AudioData> rows);
    void SetEffectData(std::shared_ptr<EffectTable> table);
    void RegisterModule();
    void UpdateInitialize();
    void GameFrameInitOver();
    void SetLayerCollisionMatrix();
    void LoadingUIShow();
    void ConfigLoadOver(std::shared_ptr<ResourcesInfo> resourcesInfo);
    void StartGame();

private:
    // The frame-rate quality check and the physics rate, on the root for the game's whole run.
    void PlaceFramePieces();
    void ConfigLoadFailed(const std::string& why);
    // What ExitGame and LeaveUnfinishedStart share; `now` destroys the root and the update
    // manager at once rather than at the end of the frame.
    void TearDown(bool now);
    void ReadyExitGameWhileFailed(const engine::BoxArray* args);
    engine::Routine WatchConfigLoad();

    template <class Row>
    static const auto* RowOf(const Row& row) {
        if constexpr (requires { row.get(); }) {
            return row.get();
        } else {
            return &row;
        }
    }

    bool configPending_ = false;
};

template <class Config>
void GameRootBase::SetConfigTables(const Config& config) {
    SetLangData(BuildLangTable(config.dicLanguage));
    SetAutioData(BuildAudioRows(config.dicAudio));
    SetEffectData(BuildEffectTable(config.dicEffect));
}

template <class Dict>
LangModule::LangTable GameRootBase::BuildLangTable(const Dict& rows) {
    LangModule::LangTable table;
    for (const auto& [key, held] : rows) {
        const auto* row = RowOf(held);
        if (!row || table.find(row->id) != table.end()) continue;
        LangData data;
        data.id = row->id;
        data.zh_cn = row->zh_cn;
        data.zh_tw = row->zh_tw;
        data.en = row->en;
        data.ja = row->ja;
        data.ko = row->ko;
        // The further languages, where the game's rows carry them.
        if constexpr (requires { row->ru; }) data.ru = row->ru;
        if constexpr (requires { row->sp; }) data.sp = row->sp;
        if constexpr (requires { row->fr; }) data.fr = row->fr;
        if constexpr (requires { row->po; }) data.po = row->po;
        if constexpr (requires { row->ge; }) data.ge = row->ge;
        table.emplace(row->id, std::move(data));
    }
    return table;
}

template <class Dict>
std::vector<AudioData> GameRootBase::BuildAudioRows(const Dict& rows) {
    std::vector<AudioData> list;
    for (const auto& [key, held] : rows) {
        const auto* row = RowOf(held);
        if (!row) continue;
        AudioData data;
        data.id = row->id;
        data.VoiceType = static_cast<GameFrame::VoiceType>(row->VoiceType);
        data.Atype = row->Atype;
        data.Ptype = row->Ptype;
        data.StartTime = static_cast<int>(row->StartTime);
        data.EndTime = static_cast<int>(row->EndTime);
        data.Vol = static_cast<float>(row->Vol) / 100.0f;
        data.ResPath = row->ResPath;
        list.push_back(std::move(data));
    }
    return list;
}

template <class Dict>
std::shared_ptr<EffectTable> GameRootBase::BuildEffectTable(const Dict& rows) {
    auto table = std::make_shared<EffectTable>();
    for (const auto& [key, held] : rows) {
        const auto* row = RowOf(held);
        if (!row || table->find(row->id) != table->end()) continue;
        auto data = std::make_shared<EffectData>();
        data->id = row->id;
        data->type = row->type;
        data->res = row->res;
        data->duration = row->duration;
        table->emplace(row->id, data);
    }
    return table;
}

}  // namespace GameFrame
