#include "framework/resources/net/DownloadAgentHelperBase.h"

#include "engine/core/GameObject.h"

namespace GameFrame {

void DownloadAgentHelperBase::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

bool DownloadAgentHelperBase::HasAllHandlers() const {
    return updateBytes_.Count() > 0 && updateLength_.Count() > 0 && complete_.Count() > 0 && error_.Count() > 0;
}

}  // namespace GameFrame
