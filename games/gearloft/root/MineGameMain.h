#pragma once
// MineGameMain: the root object of Gearloft in the scene "MineGameMain". It applies the game's
// engine settings, starts the SDK bridge, registers the framework modules and initialises them
// one per frame, waits for the loading window, loads "data/config", fills the language, sound,
// effect and unit tables, registers the procedures and the thirty feature controllers in their
// fixed order, and then drives every module each frame. It saves on focus loss and on quit and
// releases everything on "ExitGame".
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/reflect/Box.h"
#include "framework/kernel/core/GameFrameModule.h"
#include "framework/kernel/lang/ELangType.h"
#include "framework/resources/assets/ResourcesInfo.h"

namespace Proj_Gearloft {

class MineGameMain : public engine::Behaviour {
public:
    std::string AppName;
    int32_t gameId = 0;
    bool IsInitialize = false;
    static inline bool EnterGame = false;
    GameFrame::LocalELangLibrary langLibrary = GameFrame::LocalELangLibrary::ZH_CN;
    GameFrame::ELangType appDefaultLangType = GameFrame::ELangType::ZH_CN;
    bool IsStartInitialize = false;
    bool InitializeNextGameFrameModule = false;
    std::deque<std::shared_ptr<GameFrame::GameFrameModule>> queue;
    bool IsCanStartGame = false;
    bool IsDestory = false;

    // Layer pairs "a,b" separated by "_"; records with fewer than two fields are skipped and a
    // field that is not a number counts as 0.
    static std::vector<std::pair<int, int>> ParseLayerCollisionMatrix(const std::string& text);

    void GameFrameInitOver();
    engine::Routine OpenLoadingUI(std::function<void()> loadOver);
    void LoadingUIShow();
    void ConfigLoadOver(std::shared_ptr<GameFrame::ResourcesInfo> resourcesInfo);
    void StartGame();
    void OneGameFrameModuleInitializeOver() { InitializeNextGameFrameModule = true; }
    void ExitGame(const engine::BoxArray* Args);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

private:
    void MineGameDefaultProjectSetting();
    void RegisterModule();
    void SetLayerCollisionMatrix();
    void MnieGameProjectSetting();
    void RegisterProcedure();
    void SetLangData();
    void SetAutioData();
    void SetEffectData();
    void RegisterLogicCtr();
    void SetBigNumSymbol();
    void UpdateInitialize();
    // Every saved model first, then the player store: the store is written last so that it
    // never holds a newer state than the models it summarises.
    void SaveAll();
};

}  // namespace Proj_Gearloft
