#include "engine/core/StaticState.h"
#include "sdk/widgets/VideoBtnManager.h"

#include "engine/cs/Format.h"
#include "engine/platform/Log.h"

namespace GameFrame {

VideoBtnData* VideoBtnManager::GetVideoBtnData(int32_t id) {
    if (table_) {
        auto it = table_->find(id);
        if (it != table_->end()) return &it->second;
    }
    // Straight to the engine log, so release builds keep it.
    engine::Log::Info(engine::cs::Format("未找到视频按钮数据===[{0}]", id));
    return nullptr;
}

}  // namespace GameFrame

ENGINE_RESET_WITH_ENGINE(GameFrame::VideoBtnManager::ResetForTests)
