#pragma once
// TravelControl: travel energy. Every frame it pays the hourly refill and starts a new day's
// red packets; a trip ("Travel_Click" [int cost]) draws one reward of today's travel pool,
// takes the cost and sends "Travel_ClickResult" [the reward row]. A trip costing more than the
// energy is refused.
#include <cstdint>
#include <memory>

#include "engine/reflect/Box.h"
#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/world/travel/TravelManager.h"

namespace Proj_Gearloft {

class TravelControl : public GearloftControl<TravelControl> {
public:
    std::shared_ptr<TravelManager> travelMgr;
    int32_t saveHour = 0;
    // The travel multiple last chosen in the travel window, kept across its openings.
    int32_t isRate = 2;

    void OnInit() override;
    void Updata(float elapseSeconds, float realElapseSeconds) override;
    void OnDispose() override;

    int64_t power() const { return travelMgr ? travelMgr->data.Power : 0; }
    void StartTimer();
    void Travel_Click(const engine::BoxArray* args);
    // A trip of that cost; false (nothing drawn, nothing taken) when it cannot be paid.
    bool Travel(int64_t cost);
};

}  // namespace Proj_Gearloft
