#pragma once
// AddupLoginControl: the cumulative login reward: one row per local day on which the player
// claims, in table order. A claim already made today, or after the last row, is refused.
#include <cstdint>
#include <memory>

#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/meta/activity/AddupLoginManager.h"

namespace Proj_Gearloft {

class AddupLoginControl : public GearloftControl<AddupLoginControl> {
public:
    std::shared_ptr<AddupLoginManager> addupMgr;

    void OnInit() override;
    void Updata(float elapse, float realElapse) override;
    void OnDispose() override;

    void UpdateGet();
    // The claim of the next row; false (nothing granted) when refused.
    bool GetReward();
    bool IsGet() const { return addupMgr ? addupMgr->userData.get : true; }
    int32_t LoginId() const { return addupMgr ? addupMgr->userData.loginId : 0; }
    int32_t LoginDay() const { return addupMgr ? addupMgr->userData.LoginDay : 0; }
};

}  // namespace Proj_Gearloft
