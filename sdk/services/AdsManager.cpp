#include "sdk/services/AdsManager.h"

namespace GameFrame {

AdsManager& AdsManager::Create() {
    static AdsManager manager;
    instance_ = &manager;
    return manager;
}

void AdsManager::ResetForTests() { instance_ = nullptr; }

}  // namespace GameFrame
