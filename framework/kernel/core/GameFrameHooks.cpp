#include "framework/kernel/core/GameFrameHooks.h"

namespace GameFrame {

GameFrameHooks& GameFrameHooks::Current() {
    static GameFrameHooks hooks;
    return hooks;
}

void GameFrameHooks::ResetForTests() { Current() = GameFrameHooks{}; }

}  // namespace GameFrame
