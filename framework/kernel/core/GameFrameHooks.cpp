#include "engine/core/StaticState.h"
#include "framework/kernel/core/GameFrameHooks.h"

namespace GameFrame {

GameFrameHooks& GameFrameHooks::Current() {
    static GameFrameHooks hooks;
    return hooks;
}

void GameFrameHooks::ResetForTests() {
    const GameFrameHooks empty;
    Current() = empty;
}

namespace {
// Made at start-up, so the hook registry lists these before anything asks for them.
const bool madeAtStart = (GameFrameHooks::Current(), true);
}  // namespace

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::GameFrameHooks::ResetForTests)
