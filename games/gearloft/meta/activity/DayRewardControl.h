#pragma once
// DayRewardControl: the daily rewards. Each row may be claimed `times` times a day; a claim
// ("DayReward_GetReward" [row id], after the cell's video) is checked, consumes one use and
// grants the row's reward once, here and nowhere else.
#include <cstdint>
#include <memory>

#include "engine/reflect/Box.h"
#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/meta/activity/DayRewardManager.h"

namespace Proj_Gearloft {

class DayRewardControl : public GearloftControl<DayRewardControl> {
public:
    std::shared_ptr<DayRewardManager> dRMgr;

    void OnInit() override;
    void Updata(float elapse, float realElapse) override;
    void OnDispose() override;

    tsl::ordered_map<int32_t, std::shared_ptr<DayRewardItemData>>* dayRewardDic() {
        return dRMgr ? &dRMgr->dayRewardDic : nullptr;
    }
    std::shared_ptr<DayRewardItemData> GetItemDataById(int32_t id) const {
        return dRMgr ? dRMgr->GetDayRewardItemDataById(id) : nullptr;
    }
    int32_t todayTimes() const { return dRMgr ? dRMgr->GetTodayTimes() : 0; }
    void DayReward_GetReward(const engine::BoxArray* args);
    // One claim of the row; false (nothing granted) when it has no use left or no reward.
    bool Claim(int32_t id);
};

}  // namespace Proj_Gearloft
