#pragma once
// SevenDaysInControl: the seven-day sign-in. One claim per local day ("SevenDaysIn_GetReward"
// [bool by video]); a claim on a day already taken is refused.
#include <cstdint>
#include <memory>

#include "engine/reflect/Box.h"
#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/meta/activity/SevenDaysInManager.h"

namespace Proj_Gearloft {

class SevenDaysInControl : public GearloftControl<SevenDaysInControl> {
public:
    std::shared_ptr<SevenDaysInManager> sdiMgr;

    void OnInit() override;
    void Updata(float elapse, float realElapse) override;
    void OnDispose() override;

    int32_t round() const { return sdiMgr ? sdiMgr->data.round : 1; }
    int32_t days() const { return sdiMgr ? sdiMgr->data.days : 1; }
    bool get() const { return sdiMgr ? sdiMgr->data.get : true; }
    int32_t GetAdCount() const { return sdiMgr ? sdiMgr->data.getAdCount : 1; }
    void SetData();
    void SevenDaysIn_GetReward(const engine::BoxArray* args);
    // The day's claim; false (nothing granted) when it was taken or the day has no rewards.
    bool Claim(bool byVideo);
};

}  // namespace Proj_Gearloft
