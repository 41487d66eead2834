#include "engine/core/StaticState.h"
#include "framework/kernel/widgets/PlayStatisticsHolder.h"

namespace GameFrame {

PlayStatistics& PlayStatisticsHolder::GetRecord() {
    if (!record_) record_ = std::make_unique<PlayStatistics>();
    return *record_;
}

}  // namespace GameFrame

ENGINE_RESET_WITH_ENGINE(GameFrame::PlayStatisticsHolder::ResetForTests)
