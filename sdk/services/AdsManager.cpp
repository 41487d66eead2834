#include "engine/core/StaticState.h"
#include "sdk/services/AdsManager.h"

namespace GameFrame {

AdsManager& AdsManager::Create() {
    static AdsManager manager;
    instance_ = &manager;
    return manager;
}

void AdsManager::ResetForTests() { instance_ = nullptr; }

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::AdsManager::ResetForTests)
