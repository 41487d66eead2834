#pragma once
// ActivityTest: the economy fixture plus the activity controllers (travel, treasure, daily
// rewards, sign-in, cumulative login, leaderboard, notifications, hints) on the authored
// tables, a clock that tests move by hand and the reward window captured.
#include <map>
#include <string>
#include <vector>

#include "games/gearloft/economy/ItemConst.h"
#include "tests/games/gearloft/economy/EconomyTest.h"

namespace Proj_Gearloft::testing {

class ActivityTest : public EconomyTest {
protected:
    void SetUp() override;
    void TearDown() override;
    static void ResetActivities();
    // The clock of the framework and of the dates, fixed at a local date-time.
    void SetClock(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    void MoveClock(double seconds);
    static void InitActivities();
    static void DisposeActivities();
    void StartActivities(const std::map<std::string, std::string>& replaced = {});
    // Saves everything and starts again from the files, as a new visit of the game does.
    void RestartActivities();
    // One frame of the activity controllers.
    static void Frame();

    std::vector<std::vector<RewardItemData>> windows;
    std::vector<PlayFunc> windowFuncs;
};

}  // namespace Proj_Gearloft::testing
