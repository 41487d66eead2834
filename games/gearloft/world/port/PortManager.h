#pragma once
// PortManager: the saved harbour record ("PortManager") and its settings: the run's income
// multiplier, its length and the cool-down. A run never survives a restart; the cool-down runs
// on while the game is closed, and a clock set back never lengthens it.
#include <cstdint>

#include "engine/numeric/BigInteger.h"
#include "engine/reflect/Reflect.h"
#include "framework/kernel/data/DataManagerBase.h"

namespace Proj_Gearloft {

struct PortData {
    float time = 0;
    int64_t saveTime = 0;
    float CDTime = 0;
    int32_t openPortCount = 0;
    REFLECT_ROOT(PortData, "Proj_Gearloft.PortData", FIELD(time), FIELD(saveTime), FIELD(CDTime), FIELD(openPortCount))
};

class PortManager : public GameFrame::DataManagerBase {
public:
    PortData data;
    float N1 = 1, N2 = 1, T = 0, T2 = 0;
    engine::BigInteger buffStartMoney, buffOverMoney, profit;

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}
    PortData& GetData() { return data; }
    float GetCDTime() const { return data.CDTime; }
    void SetCDTime(float value) { data.CDTime = value; }
    void SetTime(float value) { data.time = value; }
    float AddTime() {
        data.time = T;
        return T;
    }
    void AddOpenPortCount() { ++data.openPortCount; }
    void ReSetOpenPortCount() { data.openPortCount = 0; }
    float GetOpenPortRate() const { return N1; }
    float ProfitRate() const { return N2; }
    // The income multiplier: N1 while a run is on, else exactly 1.
    float rate() const { return data.time > 0 ? N1 : 1.0f; }
    void SetBuffStartMoney();
    void SetBuffOverMoney();
    const engine::BigInteger& GetProfit() const { return profit; }

    REFLECT(PortManager, "Proj_Gearloft.PortManager", GameFrame::DataManagerBase)
};

}  // namespace Proj_Gearloft
