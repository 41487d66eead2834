#pragma once
// SevenDaysInManager: the seven-day sign-in progress. The day moves on only on a later local
// date than the one of the last day check, and only once the day's reward was taken; a clock
// set back changes nothing.
#include <cstdint>

#include "framework/kernel/data/DataManagerBase.h"
#include "framework/kernel/data/DataManagerPool.h"

namespace Proj_Gearloft {

struct SevenDaysData {
    int32_t round = 1;
    int32_t days = 1;
    bool get = false;
    // Day of the year of the last day check.
    int32_t saveTimeDay = 0;
    int32_t getAdCount = 1;
    // The local date (day number) of the last day check.
    int64_t checkDay = 0;
    REFLECT_ROOT(SevenDaysData, "Proj_Gearloft.SevenDaysData", FIELD(round), FIELD(days), FIELD(get),
                 FIELD(saveTimeDay), FIELD(getAdCount), FIELD(checkDay))
};

class SevenDaysInManager : public GameFrame::DataManagerBase {
public:
    SevenDaysData data;

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}

    // The day check; true when a new round began.
    bool LoginSetData();
    bool IsNewDay() const;
    void AddGetAdCount() { data.getAdCount += 1; }
    void GetReward() { data.get = true; }
    bool HaveGet() const { return data.get; }
    int32_t GerRound() const { return data.round; }
    int32_t GetDays() const { return data.days; }
    int32_t GetDaysInYears() const { return data.days; }
    int32_t GetSaveDays() const { return data.saveTimeDay; }
    SevenDaysData& GetSevenDaysData() { return data; }

    REFLECT(SevenDaysInManager, "Proj_Gearloft.SevenDaysInManager", GameFrame::DataManagerBase)
};

inline const bool sevenDaysInManagerDeclared =
    GameFrame::DataManagerPool::DeclareModel<SevenDaysInManager>("Proj_Gearloft");

}  // namespace Proj_Gearloft
