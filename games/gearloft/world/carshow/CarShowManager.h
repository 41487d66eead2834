#pragma once
// CarShowManager: the saved car-show record ("CarShowManager") and its figures: the stock a
// show would add, the boxes it gives and the cool-down tier. The cool-down runs on while the
// game is closed; a clock set back counts as no time and never lengthens it.
#include <cstdint>
#include <string>

#include "engine/numeric/BigInteger.h"
#include "engine/reflect/Reflect.h"
#include "framework/kernel/data/DataManagerBase.h"

namespace Proj_Gearloft {

struct CarShowData {
    int32_t times = 0;
    float countDown = 0;
    int64_t saveTime = 0;
    std::string CarShowLateStocks = "0";
    bool isFirst = true;
    REFLECT_ROOT(CarShowData, "Proj_Gearloft.CarShowData", FIELD(times), FIELD(countDown), FIELD(saveTime),
                 FIELD(CarShowLateStocks), FIELD(isFirst))
};

class CarShowManager : public GameFrame::DataManagerBase {
public:
    CarShowData data;
    engine::BigInteger lastStocks;
    float A = 0, B = 0, hintRate = 0;
    int32_t sendN = 0, firstSendN = 0, CarShow_GiveBoxNumberLimit = 0;

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}
    CarShowData& GetData() { return data; }

    void SetCountDown(float value) { data.countDown = value; }
    void ReductCD() { data.countDown -= 1; }
    void ChangeCountDownInAdPause(float timeLose);
    void AddTimes() { ++data.times; }
    void ResetTimes() { data.times = 0; }
    void SetIsFirst() { data.isFirst = false; }
    const engine::BigInteger& GetLastStocks() const { return lastStocks; }
    void SetLastStocks(const engine::BigInteger& value) { lastStocks = value; }

    int32_t GetGiveBoxCount() const;
    int32_t GetColdN() const;
    engine::BigInteger stockPercent() const;
    engine::BigInteger nextStok() const;
    engine::BigInteger ProfitRate() const;
    engine::BigInteger NextProfitRate() const;

    REFLECT(CarShowManager, "Proj_Gearloft.CarShowManager", GameFrame::DataManagerBase)
};

}  // namespace Proj_Gearloft
