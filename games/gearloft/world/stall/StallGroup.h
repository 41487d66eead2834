#pragma once
// StallGroup: the controller of the factory's stalls. It binds the scene's stall objects to
// their records, answers the messages that change stalls from outside (car choice, research
// rewards, offline profit, car quality, the car-show reset), clears the batch-money memo when
// multipliers change, sends "Stall_AddUpMoneyChange" about once a second, and offers the
// factory's figures (income per second, stall counts, levels).
//
//   StallGroup::I().InitData();                 // once "GameScene" is loaded
//   auto perSecond = StallGroup::I().efficient();
#include <cstdint>
#include <memory>

#include <tsl/ordered_map.h>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/numeric/BigInteger.h"
#include "engine/reflect/Box.h"
#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/world/stall/Stall.h"
#include "games/gearloft/world/stall/StallManager.h"

namespace Proj_Gearloft {

class StallGroup : public GearloftControl<StallGroup> {
public:
    std::shared_ptr<StallDic> stallDic;
    tsl::ordered_map<int32_t, engine::BigInteger> stallOfflineProfit;
    tsl::ordered_map<int32_t, engine::Ref<Stall>> stallMonoDic;
    std::shared_ptr<StallManager> stallMgr;
    engine::Ref<engine::Transform> startPoint, endPoint;
    float carMoveOutTime = 0;
    bool isMultiple = false;
    float time = 0;

    void OnInit() override;
    void Updata(float elapseSeconds, float realElapseSeconds) override;
    void OnDispose() override;

    void InitData();
    void ShowCarLock();
    engine::BigInteger efficient();
    engine::BigInteger GetProductSpeedWhole(float time);
    engine::BigInteger GetAllStallAddUpMoney() const;
    int32_t CollectTimes() const;
    void ClearCollectTimes();
    int32_t unlockStallNum() const;
    int32_t openStallNum() const { return unlockStallNum(); }
    int32_t GetCarLevel(int32_t stallid) const;
    StallState GetStallState(int32_t stallId) const;
    int32_t GetOncePassTime(int32_t id) const;
    void SetOncePassTime(int32_t id, int32_t t);
    void CalcueOncePassTime();
    void RemoveAddUpCacheMoney();
    engine::Ref<Stall> GetStall(int32_t id) const;
    // True while the car-show reset runs.
    bool Resetting() const { return resetting_; }

private:
    void Listen(bool add);
    void OnChooseCarType(const engine::BoxArray* args);
    void OnHoldCarShowResponse(const engine::BoxArray* args);
    void OnResearchParkingLv(const engine::BoxArray* args);
    void OnResearchAutoProduce(const engine::BoxArray* args);
    void OnOfflineProfit(const engine::BoxArray* args);
    void OnCarTypeQualityLevelUp(const engine::BoxArray* args);
    void OnClearCollectTimes(const engine::BoxArray* args);
    void OnRefreshCache(const engine::BoxArray* args);
    void CreditOfflineProfit();
    engine::Task<> CarShowReset();
    bool offlinePending_ = false;
    bool resetting_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Proj_Gearloft
