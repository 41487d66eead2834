#pragma once
// SellControl: the sales department. It restores the sell time at start (the time left when the
// game closed, less the time away), hires staff on the sales window's requests and answers the
// rates the stall multipliers read.
//
//   float forever = SellControl::I().GetForeverRate();   // 1 while no sell time runs
//   MsgDispatcher::SendMessage("AddSalesPersonRequest", {2});
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/reflect/Box.h"
#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/economy/BuffControl.h"
#include "games/gearloft/economy/sell/SellManager.h"

namespace Proj_Gearloft {

class SellControl : public GearloftControl<SellControl> {
public:
    std::shared_ptr<SellManager> sellMgr;
    // Rate thresholds and the colour index of the rate display, in this order.
    std::vector<std::pair<float, int32_t>> rate_ColorStrDic{{2.0f, 0}, {4.0f, 1}, {6.0f, 2}, {8.0f, 3}, {100.0f, 4}};

    void OnInit() override;
    void OnDispose() override;

    float rate() const { return sellMgr ? sellMgr->rate() : 0.0f; }
    float foreverRate() const { return sellMgr ? sellMgr->foreverRate() : 0.0f; }
    float tempRate() const { return sellMgr ? sellMgr->tempRate() : 0.0f; }
    float time() const { return sellMgr ? sellMgr->GetSellData().time : 0.0f; }
    float GetCD() const { return time(); }
    float GetForeverRate() const;
    float GetTempRate() const;
    int32_t sellNr1() const { return sellMgr ? sellMgr->sellNr1 : 0; }
    int32_t sellNr2() const { return sellMgr ? sellMgr->sellNr2 : 0; }
    int32_t ReachNumber() const { return sellMgr ? sellMgr->sellNr1 - sellMgr->managerCount() : 0; }
    int32_t GetColorIndex() const;
    void AddForeverSellItem();

private:
    void OnAddSalesPerson(const engine::BoxArray* args);
    void OnAddSalesManager(const engine::BoxArray* args);
};

// Holder of the sell time: mirrors the countdown into the sales record; when it ends the
// salespersons leave.
class SellBuffOwner : public BuffOwnerBase {
public:
    void EveryTimeEvent(float time) override;
    void CompleteEvent() override;
};

}  // namespace Proj_Gearloft
