#pragma once
// RewardItem: one reward inside the reward popup: icon and caption, big-number amounts, car
// chips with their quality frame and chip number, a repeated chip turning into diamonds, and
// at claim time the flight to the currency bar and the claim report of its source.
//
//   auto cell = std::make_shared<RewardItem>();
//   cell->Instantiate(template_, row->transform());
//   cell->SetPlayFuncType(PlayFunc::Travel);
//   cell->SetData(reward);
//   cell->SetRewardStyle(style);
#include <functional>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseItem.h"
#include "games/gearloft/core/config/ConfigRows.h"
#include "games/gearloft/economy/ItemConst.h"

namespace Proj_Gearloft::UI::MainMenu {

class RewardItem : public GameFrame::BaseItem, public std::enable_shared_from_this<RewardItem> {
public:
    std::function<void(RewardItem*)> onClick;
    RewardItemData rewardItemData;
    std::shared_ptr<ItemsConfig> itemConfig;
    float changeAnimTime = 1.2f;
    float animWaitTIme = 0.6f;
    engine::Sequence changeIconSequence;
    engine::Vector3 effectRot{-90, 0, 0};
    PlayFunc PlayFuncType = PlayFunc::Normal;
    int effectID = 0;

    engine::Ref<engine::GameObject> content, iconObj, chipImg, effectObj;
    engine::Ref<engine::UI::Image> imgAirborneSupply, imgAirborneItem, carQualityImg;
    engine::Ref<engine::UI::Text> textAirborneSupplyTip, chipTxt;

    void SetPlayFuncType(PlayFunc func) { PlayFuncType = func; }
    void SetData(const RewardItemData& reward);
    void SetRewardStyle(const std::shared_ptr<RewardStyleConfig>& style);
    void SetRewardReport();
    void RewardFly(float scaleTime, float flyTime);
    void ItemChangeAnim();
    void ShowEffectCarType(int handle);
    void Dispose() override;
    void Refresh() override {}
    bool disposed() const { return m_isDispose; }

protected:
    void InitializeComponent() override;
    void Initialize() override;
    void InitializeSkin() override {}

private:
    void ShowCarChip(bool newChip);
    // Kind of the reward's item: (type, sub-type); (-1, -1) when the item is unknown.
    std::pair<int32_t, int32_t> Kind() const;
};

}  // namespace Proj_Gearloft::UI::MainMenu
