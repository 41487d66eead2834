#include "framework/resources/assets/VersionMondule.h"

namespace GameFrame {

void VersionMondule::Init() {
    isInitialized = true;
    InvokeInitCompleted();
}

}  // namespace GameFrame
