#pragma once
// MineGameMain: the root of the ball game. It applies the engine settings, starts the SDK
// bridge, registers and initialises the framework modules one at a time, shows the curtain and
// the loading step, loads the configuration bundle, registers the procedures and controllers,
// drives the framework every frame, saves on focus loss and quit, and tears itself down at exit.
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "framework/kernel/core/GameFrameModule.h"
#include "framework/kernel/lang/ELangType.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/lang/LocalLangLibrary.h"
#include "framework/resources/assets/ResourcesInfo.h"

namespace Proj_pemto {

class MineGameMain : public engine::Behaviour {
public:
    std::string AppName;
    int gameId = 0;
    bool IsInitialize = false;
    static inline bool EnterGame = false;
    // The tables outlive the root: a second entry in one run skips the bundle load.
    static inline bool ConfigLoaded = false;
    GameFrame::LocalELangLibrary langLibrary = GameFrame::LocalELangLibrary::ZH_CN;
    GameFrame::ELangType appDefaultLangType = GameFrame::ELangType::ZH_CN;
    bool IsStartInitialize = false;
    bool InitializeNextGameFrameModule = false;
    std::deque<std::shared_ptr<GameFrame::GameFrameModule>> queue;
    bool IsCanStartGame = false;
    bool IsDestory = false;

    void ExitGame(const engine::BoxArray* args);
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    // Pairs "a,b" joined by "_" set layers a and b not to collide; every other pair of the 32
    // layers collides. A field that is not a number counts as 0; layers outside 0 to 31 skip
    // their pair. Returns the pairs applied.
    static int ApplyLayerCollisionText(std::string_view text);

    REFLECT(MineGameMain, "Proj_pemto.MineGameMain", void, FIELD(gameId))

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void MineGameDefaultProjectSetting();
    void RegisterModule();
    void UpdateInitialize();
    void OneGameFrameModuleInitializeOver();
    void GameFrameInitOver();
    void SetLayerCollisionMatrix();
    engine::Routine OpenLoadingUI();
    void LoadingUIShow();
    void ConfigLoadOver(std::shared_ptr<GameFrame::ResourcesInfo> bundle);
    void StartGame();
    void MnieGameProjectSetting();
    void RegisterProcedure();
    void SetLangData();
    void AddOtherLangData(GameFrame::LangModule::LangTable& table);
    void SetAutioData();
    void SetEffectData();
    void RegisterLogicCtr();
    void SaveAll();
};

}  // namespace Proj_pemto
