#pragma once
// Selling and staff: the saved sales record (hired staff, remaining sell time) and its rates.
// The permanent part of the sell rate is a base plus one step per sales manager, the temporary
// part one step per salesperson; both count only while sell time remains.
#include <cstdint>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "framework/kernel/data/DataManagerBase.h"

namespace Proj_Gearloft {

enum class SellPeopleType : int32_t { SellStaff = 1, SellManager = 2 };
REFLECT_ENUM(SellPeopleType, "Proj_Gearloft.Sell.SellPeopleType", SellStaff, SellManager)
enum class SellPeopleState : int32_t { SellWork = 1, SellWait = 2, SellLock = 3, SellNone = 4 };

struct SellData {
    std::vector<int32_t> salesManager;
    std::vector<int32_t> salesPerson;
    float time = 0;
    int32_t saveTime = 0;
    int32_t clickADBtn_AddTime = 0;
    int32_t guide_AddTime = 0;
    // The permanent sales staff was bought: the staff stay when the sell time ends.
    bool foreverSell = false;
    REFLECT_ROOT(SellData, "Proj_Gearloft.Sell.SellData", FIELD(salesManager), FIELD(salesPerson), FIELD(time),
                 FIELD(saveTime), FIELD(clickADBtn_AddTime), FIELD(guide_AddTime), FIELD(foreverSell))
};

class SellManager : public GameFrame::DataManagerBase {
public:
    // The longest sell time, in seconds.
    static constexpr int64_t MaxTime = 2147483647;

    float rateBase = 0, sellN1 = 0, sellN2 = 0;
    int32_t sellNr1 = 0, sellNr2 = 0;
    int32_t sellBuffTimeUpper = 0;
    float sellAddStaffRate = 1, sellAddManagerRate = 1;
    int32_t sellAddSellTime = 1;

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}

    float foreverRate() const { return rateBase + sellN1 * static_cast<float>(data_.salesManager.size()); }
    float tempRate() const { return sellN2 * static_cast<float>(data_.salesPerson.size()); }
    float rate() const { return foreverRate() + tempRate(); }
    int32_t managerCount() const { return static_cast<int32_t>(data_.salesManager.size()); }
    int32_t personsCount() const { return static_cast<int32_t>(data_.salesPerson.size()); }
    SellData& GetSellData() { return data_; }

    void AddSalesManager(int32_t index);
    void AddSalesPerson(int32_t index);
    // The salespersons leave (the permanent staff stays).
    void ResetSalesPerson();
    void AddForeverSellItem();
    // Adds sell time, never past MaxTime; returns the new remaining time.
    float AddTime(float t);
    void SetTime(float t) { data_.time = t; }
    void AddClickADBtn_AddTime() { ++data_.clickADBtn_AddTime; }
    SellPeopleState CanStaffClick(int32_t index, SellPeopleType type) const;

    REFLECT(SellManager, "Proj_Gearloft.Sell.SellManager", GameFrame::DataManagerBase)

private:
    SellData data_;
};

}  // namespace Proj_Gearloft
