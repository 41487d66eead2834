#pragma once
// GameStatisticsManager: the saved counters of the game statistics, by event id. Saving also
// records which configuration version the install is on ("versionKey" in the player store).
#include <cstdint>
#include <memory>
#include <vector>

#include <tsl/ordered_map.h>

#include "framework/kernel/data/DataManagerBase.h"
#include "games/gearloft/core/statistics/StatisticsEvent.h"

namespace Proj_Gearloft::GameStatistics {

struct GameStatisticsData {
    int32_t StatisticsEvent = 0;
    int32_t count = 0;
    REFLECT_ROOT(GameStatisticsData, "Proj_Gearloft.GameStatistics.GameStatisticsData", FIELD(StatisticsEvent),
                 FIELD(count))
};

struct GameStatisticsJsonData {
    std::vector<GameStatisticsData> datas;
    REFLECT_ROOT(GameStatisticsJsonData, "Proj_Gearloft.GameStatistics.GameStatisticsJsonData", FIELD(datas))
};

class GameStatisticsManager : public GameFrame::DataManagerBase {
public:
    tsl::ordered_map<int32_t, std::shared_ptr<GameStatisticsData>> datas;

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}

    void AddEventStatistics(StatisticsEvent e, int32_t count);
    void ResetEventStatistics(StatisticsEvent e);
    int32_t GetEventStatistics(StatisticsEvent e);
    std::shared_ptr<GameStatisticsData> GetGameStatisticsData(StatisticsEvent e);

    REFLECT(GameStatisticsManager, "Proj_Gearloft.GameStatistics.GameStatisticsManager", GameFrame::DataManagerBase)
};

}  // namespace Proj_Gearloft::GameStatistics
