/*
 * Forwards the quality level to the engine and keeps no copy, so a level set elsewhere is seen
 * here at once.
 */
#include "framework/kernel/widgets/QualitySettings.h"

#include <algorithm>

#include "engine/scene/QualitySettings.h"

namespace GameFrame {

int QualitySettings::GetQualityLevel() { return engine::QualitySettings::GetQualityLevel(); }

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
    // With six levels, 9 becomes 5 and -2 becomes 0.
    engine::QualitySettings::SetQualityLevel(std::clamp(level, 0, LevelCount - 1), applyExpensiveChanges);
}

void QualitySettings::DecreaseLevel(bool applyExpensiveChanges) {
    const int level = GetQualityLevel();
    if (level > 0) SetQualityLevel(level - 1, applyExpensiveChanges);
}

}  // namespace GameFrame
