#pragma once
// Reward rows turned into single records: RewardUtil for display before a claim (grants
// nothing), RewardItemDataConst for one record that may also be granted.
//
//   if (auto shown = RewardUtil::GetReward(row)) cell.Show(*shown);
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/numeric/BigInteger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/gearloft/core/config/ConfigRows.h"
#include "games/gearloft/economy/ItemConst.h"

namespace Proj_Gearloft {

class RewardUtil {
public:
    static std::optional<RewardItemData> GetReward(const std::shared_ptr<RewardConfig>& config);
};

class RewardItemDataConst {
public:
    static std::optional<RewardItemData> GetRewardItemData(const std::shared_ptr<RewardConfig>& reward, bool isSave);
    // Fills the widgets of a reward cell from a row; any widget may be absent.
    static void ShowRewardItem(const std::shared_ptr<RewardConfig>& reward, const engine::Ref<engine::UI::Image>& quality,
                               const engine::Ref<engine::UI::Image>& car, const engine::Ref<engine::UI::Image>& icon,
                               const engine::Ref<engine::UI::Text>& count, ShowRewardTextType showType,
                               ShowCarNameType showCarNameType);
};

}  // namespace Proj_Gearloft
