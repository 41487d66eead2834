#pragma once
// MineGameMain: the root of the tile puzzle. It applies the engine settings, starts the SDK
// bridge, registers and initialises the framework modules one at a time, loads the configuration
// bundle, registers the procedures and feature controllers, drives the framework every frame,
// saves on focus loss and quit, and tears itself down at exit.
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "framework/kernel/core/GameFrameModule.h"
#include "framework/kernel/lang/ELangType.h"
#include "framework/kernel/lang/LocalLangLibrary.h"
#include "framework/resources/assets/ResourcesInfo.h"

namespace Proj_Brov3D {

class MineGameMain : public engine::Behaviour {
public:
    std::string AppName;
    int gameId = 0;
    bool IsInitialize = false;
    static inline bool EnterGame = false;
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
    // Switches every layer pair on, then off for each "a,b" piece of the "_"-separated text;
    // a number that does not parse counts as 0, a layer outside 0..31 is logged and skipped.
    // Returns the pairs switched off.
    static int ApplyLayerCollisionText(std::string_view all);

    REFLECT(MineGameMain, "Proj_Brov3D.MineGameMain", void, FIELD(gameId))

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
    void ReportFocus(bool hasFocus);
    engine::Routine OpenLoadingUI();
    void LoadingUIShow();
    void ConfigLoadOver(std::shared_ptr<GameFrame::ResourcesInfo> bundle);
    void StartGame();
    void MnieGameProjectSetting();
    void RegisterProcedure();
    void SetLangData();
    void SetAutioData();
    void SetEffectData();
    void RegisterLogicCtr();
    void SaveAll();
};

}  // namespace Proj_Brov3D
