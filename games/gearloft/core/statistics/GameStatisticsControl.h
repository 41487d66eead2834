#pragma once
// GameStatisticsControl: the registry of live game values and the door to the saved counters.
// GameStatisticsExpansion is what the rest of the game calls:
//
//   GameStatisticsExpansion::AddEventCount(StatisticsEvent::ReBuildCount, 1);
//   engine::Box gold = GameStatisticsExpansion::GameValue(StatisticsEvent::GameCurrGlods, {});
#include <functional>
#include <map>
#include <memory>

#include "engine/reflect/Box.h"
#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/core/statistics/GameStatisticsManager.h"

namespace Proj_Gearloft::GameStatistics {

using ValueFunc = std::function<engine::Box(const engine::BoxArray* args)>;

class GameStatisticsControl : public GearloftControl<GameStatisticsControl> {
public:
    std::shared_ptr<GameStatisticsManager> dataManager;
    std::map<int32_t, ValueFunc> dicGameEventValues;

    void OnInit() override;

    void ReportEvent(StatisticsEvent e, int32_t count);
    void ResetEventCount(StatisticsEvent e);
    int32_t GetEventCount(StatisticsEvent e);
    void RegisteredGameEventValues();
};

}  // namespace Proj_Gearloft::GameStatistics

namespace Proj_Gearloft {

class GameStatisticsExpansion {
public:
    static void AddEventCount(StatisticsEvent e, int32_t count);
    static void ResetEventCount(StatisticsEvent e);
    static int32_t EventCount(StatisticsEvent e);
    // The registered function's answer, or an empty box (logged) when none is registered.
    static engine::Box GameValue(StatisticsEvent e, const engine::BoxArray* args);
    static void RegisteredValueFunc(StatisticsEvent e, GameStatistics::ValueFunc func);
};

}  // namespace Proj_Gearloft
