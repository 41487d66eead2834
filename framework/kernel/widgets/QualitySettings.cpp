#include "engine/core/StaticState.h"
#include "framework/kernel/widgets/QualitySettings.h"

#include <algorithm>

namespace GameFrame {

void QualitySettings::SetQualityLevel(int level, bool /*applyExpensiveChanges*/) {
    level_ = std::clamp(level, 0, LevelCount - 1);
}

void QualitySettings::DecreaseLevel(bool applyExpensiveChanges) {
    if (level_ > 0) SetQualityLevel(level_ - 1, applyExpensiveChanges);
}

}  // namespace GameFrame

ENGINE_RESET_WITH_ENGINE(GameFrame::QualitySettings::ResetForTests)
