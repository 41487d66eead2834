#pragma once
// StallManager: the saved model of the stalls ("StallManager"): one record per row of the stall
// table, the uncollected money of each stall, and the stall formulas (production time and
// income, level-up prices and affordable levels, batch money, the closed-game catch-up of the
// click batch of stall 4).
//
//   auto mgr = DataManagerPool::GetModel<StallManager>();
//   if (player.glods() >= mgr->GetLevelUpPrice(1, 10)) mgr->LevelUp(1, 10, true);
#include <cstdint>
#include <memory>
#include <string>

#include <tsl/ordered_map.h>

#include "engine/numeric/BigInteger.h"
#include "framework/kernel/data/DataManagerBase.h"
#include "games/gearloft/world/stall/StallData.h"

namespace Proj_Gearloft {

using StallDic = tsl::ordered_map<int32_t, std::shared_ptr<StallItemData>>;

class StallManager : public GameFrame::DataManagerBase {
public:
    // Null until loaded or created; the records are shared with the stall objects.
    std::shared_ptr<StallDic> stallDic;
    tsl::ordered_map<int32_t, engine::BigInteger> moneyDic;
    StallData data;
    tsl::ordered_map<int32_t, engine::BigInteger> AddUpMoneyCacheDic;
    int32_t stalllevelUP1 = 1, stalllevelUP2 = 10, stalllevelUP3 = 25, stalllevelUPMax = -1;
    double levelUpT1 = 0, levelUpT2 = 0;
    double minT = 0;
    engine::BigInteger cost;

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}

    void CreateData();
    void ClearStall();
    std::shared_ptr<StallItemData> GetStallItemDataById(int32_t id) const;
    void SetStallItemDataByData(const std::shared_ptr<StallItemData>& record);
    StallDic& GetStallDic();
    StallState GetStallState(int32_t stallId) const;
    int32_t GetUnLockCarNum() const;
    int32_t GetOpenCarNum() const { return GetUnLockCarNum(); }
    void SetStallSwitch(int32_t index) { data.stallSwitch = index; }
    int32_t GetStallSwitch() const { return data.stallSwitch; }
    int32_t GetCollectTimes() const { return data.collectTimes; }
    void AddCollectTimes() { ++data.collectTimes; }
    void ClearCollectTimes() { data.collectTimes = 0; }
    void SetOncePassTime(int32_t id, int32_t time);
    int32_t GetOncePassTime(int32_t id) const;

    // Formulas.
    double GetProductTime(int32_t stallId) const;
    engine::BigInteger GetProductSpeed(int32_t stallId, bool IsRuning) const;
    // Income of all automatic stalls over `time` seconds. The best-income record is kept for
    // the one-second value only, whatever span is asked for.
    engine::BigInteger GetProductSpeedWhole(double time);
    engine::BigInteger GetLevelUpPrice(int32_t stallId, int32_t bat);
    int32_t GetMaxLevelUpTimes(int32_t stallid);
    // Charges the price and raises the level in one step; nothing happens when it cannot be
    // paid. `free` raises without charging (levels granted by research).
    bool LevelUp(int32_t stallId, int32_t bat, bool refreshView, bool free = false);
    float GetSpeedUpProgress(int32_t stallid, int32_t level) const;
    engine::BigInteger CacheAddUpMoney(int32_t id, double t) const;
    std::shared_ptr<StallItemData> AddUpOnceMoney(int32_t id, double t);
    std::shared_ptr<StallItemData> AddUpMoneyByBig(int32_t id, const engine::BigInteger& money);
    std::shared_ptr<StallItemData> GainStallAddupMoney(const std::shared_ptr<StallItemData>& record, bool& collect);
    engine::BigInteger GetAddUpMoney(const StallItemData& record) const { return GetAddUpMoneyById(record.id); }
    engine::BigInteger GetAddUpMoneyById(int32_t stallId) const;
    engine::BigInteger GetAllStallAddUpMoney() const;
    void RemoveAddUpCacheMoney() { AddUpMoneyCacheDic.clear(); }
    void RemoveAddUpCacheMoney(int32_t id) { AddUpMoneyCacheDic.erase(id); }
    void CalcueOncePassTime();

    // The speed-up tier of `stallId` at `level` (the last row's tiers past the table).
    static int32_t SpeedUpTier(int32_t stallId, int32_t level);

    REFLECT(StallManager, "Proj_Gearloft.StallManager", GameFrame::DataManagerBase)

private:
    void RemapCar(StallItemData& record);
    void CompleteFromTable();
};

}  // namespace Proj_Gearloft
