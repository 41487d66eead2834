#include "engine/core/StaticState.h"
#include "framework/kernel/core/GameFrameHooks.h"

namespace GameFrame {

GameFrameHooks& GameFrameHooks::Current() {
    static GameFrameHooks hooks;
    return hooks;
}

void GameFrameHooks::ResetForTests() { Current() = GameFrameHooks{}; }

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::GameFrameHooks::ResetForTests)
