#pragma once
// GameFrameLoad: the loader of the scene "GameFrameLoad", visited on every switch. It shuts
// the previous game's modules down, then returns to the menu, hands over to the native game
// home, or starts a game: the version, asset-bundle and resources modules are initialised one
// at a time (the next only after the previous called back, at most one per frame after the
// first), started, and "MineGameMain" is requested.
#include <deque>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "framework/kernel/core/GameFrameModule.h"

namespace GameFrame {

class GameFrameLoad : public engine::Behaviour {
public:
    // False after the first visit of the run that started no game of this app.
    static inline bool IsFirstEnterLoadScene = true;

    // The native layer's request to start a game of this app.
    void OnNativeStartGame(const std::string& gameName);

    // Registers the scene "GameFrameLoad" with the engine.
    static void RegisterScene();
    static void ResetForTests() { IsFirstEnterLoadScene = true; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void StartTavoGame();
    void InitializeNext();
    void OneGameFrameModuleInitializeOver() { initializeNextGameFrameModule_ = true; }
    void GameFrameInitOver();

    std::deque<std::shared_ptr<GameFrameModule>> queue_;
    bool isStartInitialize_ = false;
    bool initializeNextGameFrameModule_ = false;
};

}  // namespace GameFrame
