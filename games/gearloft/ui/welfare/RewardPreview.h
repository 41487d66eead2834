#pragma once
// The reward preview of the sign-in day cells, the seventh day's reward cells and the
// daily-reward cells: icon, caption and car view by the reward item's kind.
#include <memory>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/gearloft/core/config/ConfigRows.h"

namespace Proj_Gearloft::UI::Welfare {

enum class PreviewStyle { Day, Slot, DayReward };

struct PreviewWidgets {
    engine::Ref<engine::UI::Image> icon, qualityBg, carImg;
    engine::Ref<engine::UI::Text> count;
};

// Fills the widgets; `boxScaled` records the one-time enlargement of a box icon (daily reward).
void FillPreview(PreviewStyle style, const PreviewWidgets& widgets, const RewardConfig& reward, const ItemsConfig& item,
                 bool& boxScaled);
// The shown gold of n seconds of the factory's income (at least one unit, 100).
std::string GoldOver(int32_t seconds);
// The item's localised name, preceded by the car's name for a car chip.
std::string RewardName(const RewardConfig& reward, const ItemsConfig& item);

}  // namespace Proj_Gearloft::UI::Welfare
