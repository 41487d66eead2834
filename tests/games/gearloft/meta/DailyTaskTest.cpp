// Daily tasks and achievements: counters, checks, chains, claims, days and saved records.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/player/VirtualCurrency.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/meta/AchievementCtrl.h"
#include "games/gearloft/meta/DailyTaskControl.h"
#include "games/gearloft/meta/task/AchievementData.h"
#include "games/gearloft/meta/task/DailyTaskData.h"
#include "games/gearloft/ui/guide/GuideRegistration.h"
#include "tests/games/gearloft/meta/MetaTest.h"

namespace Proj_Gearloft::testing {
namespace {

// id, locked, next, type, target, reward row
struct Goal {
    // A goal with locked 1 stays closed until the goal whose next holds its id is claimed, so
    // claiming goal 1 opens goal 2. A next of 0 ends the chain. The type picks the counter to
    // compare, and goals 1 and 2 share counter 111.
    int id, locked, next, type;
    std::string target;
    int reward;
};

// One goal list feeds both tables. The only difference is the shape of the texts: the daily table
// takes an object with a key, the achievement table a plain string.
nlohmann::json Rows(const std::vector<Goal>& goals, bool langTexts) {
    nlohmann::json out = nlohmann::json::array();
    for (const Goal& g : goals) {
        nlohmann::json row{{"id", g.id}, {"unlockCondition", g.locked}, {"next", g.next}, {"type", g.type},
                           {"finishCondition", g.target}, {"rewardId", g.reward}};
        // Both branches are wrapped in json because the conditional operator needs one common
        // type.
        row["name"] = langTexts ? nlohmann::json{{"key", "GL.Daily.Name.1"}} : nlohmann::json("GL.Achievement.Name.1");
        row["des"] = langTexts ? nlohmann::json{{"key", "GL.Daily.Des.1"}} : nlohmann::json("GL.Achievement.Des.1");
        out.push_back(row);
    }
    return out;
}

// Reward row 95001 pays 5 diamonds.
const char* kRewards = R"([{"id":95001,"type":9500,"itemId":3,"weight":1,"paramMin":5,"paramMax":5,"des":"","preCondition":0,"preCarQuality":[]}])";

class DailyTaskTest : public MetaTest {
protected:
    std::vector<Goal> goals{
        {1, 0, 2, 111, "1", 95001},
        {2, 1, 0, 111, "2", 95001},
        {3, 0, 0, 61, "1", 95001},
        {4, 0, 0, 1, "5000", 95001},
        {5, 0, 0, 82, "2", 95001},
    };
    // The clock is set before the controllers start, so the day they begin on is 10 June 2026 and
    // not the date of the test run.
    void StartDaily() {
        SetWallClock(2026, 6, 10, 12);
        StartMeta({{"DailyTaskConfig", Rows(goals, true).dump()},
                   {"AchievementConfig", Rows(goals, false).dump()},
                   {"RewardConfig", kRewards}});
        DailyTaskControl::I().Init();
        AchievementCtrl::I().Init();
    }
    // Fetches the singleton on each call, so a reading after RestartMeta comes from the reloaded
    // model.
    static DailyTaskState Daily(int id) { return DailyTaskControl::I().model->dataDic.at(id)->state; }
    static AchievementState Lifetime(int id) { return AchievementCtrl::I().model->dataDic.at(id)->state; }
};

TEST_F(DailyTaskTest, CountersCompleteTheirTasksAndAClaimPaysOnce) {
    StartDaily();
    auto& daily = DailyTaskControl::I();
    // Created after StartDaily, so refreshes sent during start-up are not counted.
    MessageCounter refresh(GlobalEventType::DailyTask_Referesh);
    EXPECT_EQ(Daily(2), DailyTaskState::Lock);
    Player().AddADClickCount();
    EXPECT_EQ(daily.GetADClickCount(), "1");
    EXPECT_EQ(Daily(1), DailyTaskState::CanReceive);
    EXPECT_FALSE(daily.hideRedPoint);
    EXPECT_GE(refresh.count, 1);
    // Display order puts ready tasks first.
    EXPECT_EQ(daily.GetAchievementDic().begin()->first, 1);
    // Comparing against the balance before the claims keeps the starting amount out of the test.
    // Of the four claims below only the first pays, so the difference is 5.
    const int64_t diamonds = Player().Diamond();
    EXPECT_TRUE(daily.GetReward(1));
    EXPECT_FALSE(daily.GetReward(1));  // a double tap or a stale list pays nothing
    EXPECT_FALSE(daily.GetReward(2));  // not ready
    EXPECT_FALSE(daily.GetReward(404));
    EXPECT_EQ(Player().Diamond() - diamonds, 5);
    EXPECT_EQ(Daily(1), DailyTaskState::Received);
    EXPECT_EQ(Daily(2), DailyTaskState::UnLock);
    // The successor opened by the claim stays open after a reload on the same day.
    RestartMeta();
    // The table row still marks goal 2 as locked, so its open state can only come from the saved
    // record.
    EXPECT_EQ(Daily(2), DailyTaskState::UnLock);
    EXPECT_EQ(Daily(1), DailyTaskState::Received);
    // The counter also came back from the save: 1 click before the restart plus this one meets the
    // target of 2.
    Player().AddADClickCount();
    EXPECT_EQ(Daily(2), DailyTaskState::CanReceive);
}

TEST_F(DailyTaskTest, KindsAndScenesAreCheckedAsTheyCount) {
    StartDaily();
    auto& daily = DailyTaskControl::I();
    const engine::BoxArray kGoldCheck{engine::Box(DailyTaskType::GoldNum)};
    // Gold is kept x100: 5000 gold is 500000.
    Player().AddVirtualCurrency(VirtualCurrency::Gold, engine::BigInteger(499900), 0, false);
    // 499900 is 4999 gold, one short of the target. The next 100 adds the missing gold and makes
    // exactly 500000.
    daily.DailyTask_CheckDailyTask(&kGoldCheck);
    EXPECT_EQ(Daily(4), DailyTaskState::UnLock);
    Player().AddVirtualCurrency(VirtualCurrency::Gold, engine::BigInteger(100), 0, false);
    daily.DailyTask_CheckDailyTask(&kGoldCheck);
    EXPECT_EQ(Daily(4), DailyTaskState::CanReceive);
    // Starts counting here, so checks caused by the gold steps above stay out of the total.
    MessageCounter checks(GlobalEventType::DailyTask_CheckDailyTask);
    daily.AddSceneNum("Paris");
    daily.AddSceneNum("Paris");
    // Scenes count by distinct name: the second Paris changes nothing and sends no check. Rome is
    // then the second scene and meets the target of 2.
    EXPECT_EQ(checks.count, 1);
    daily.AddSceneNum("Rome");
    EXPECT_EQ(Daily(5), DailyTaskState::CanReceive);
    // Twenty more names would make 22 distinct scenes, but the counter stops at 12.
    for (int i = 0; i < 20; ++i) daily.AddSceneNum("City" + std::to_string(i));
    EXPECT_EQ(daily.CounterOf(82), "12");
    // The amount is added as a whole, and the counter can be read although no goal in the table
    // has type 71.
    daily.AddMysticalBoxCount(10);
    EXPECT_EQ(daily.CounterOf(71), "10");
}

TEST_F(DailyTaskTest, ANewDateResetsTheDayAndAClockMovedBackNeverDoes) {
    StartDaily();
    auto& daily = DailyTaskControl::I();
    Player().AddADClickCount();
    ASSERT_TRUE(daily.GetReward(1));
    // Taken after the first claim, so the later difference holds only what is paid from here on:
    // the single claim on 11 June.
    const int64_t paid = Player().Diamond();
    // Back a day: the claimed task stays claimed and the counters stay.
    SetWallClock(2026, 6, 9, 12);
    // The clock change alone tells the controller nothing; these frames give it the chance to
    // notice the date.
    Frames(2);
    EXPECT_EQ(Daily(1), DailyTaskState::Received);
    EXPECT_FALSE(daily.GetReward(1));
    // The next day starts afresh, once.
    SetWallClock(2026, 6, 11, 9);
    Frames(2);
    // The state is UnLock and not CanReceive because the reset also put counter 111 back to 0.
    EXPECT_EQ(Daily(1), DailyTaskState::UnLock);
    EXPECT_EQ(daily.CounterOf(111), "0");
    Player().AddADClickCount();
    ASSERT_TRUE(daily.GetReward(1));
    // Back to the first day and forward again: nothing is paid twice.
    SetWallClock(2026, 6, 10, 12);
    Frames(2);
    EXPECT_FALSE(daily.GetReward(1));
    // A later hour on a date already begun is not a new day, so task 1 stays claimed.
    SetWallClock(2026, 6, 11, 18);
    Frames(2);
    EXPECT_FALSE(daily.GetReward(1));
    EXPECT_EQ(Player().Diamond() - paid, 5);
    // The same day of the year a year later is a new day too.
    SetWallClock(2027, 6, 11, 9);
    Frames(2);
    EXPECT_EQ(Daily(1), DailyTaskState::UnLock);
    // Saves first, so that the record read back holds the new day.
    daily.model->OnSave();
    const nlohmann::json saved = Saved("DailyTaskManager");
    // The date is packed as year * 10000 + month * 100 + day. 11 June is day 162 in both 2026 and
    // 2027, so the day of the year alone could not tell these two days apart.
    EXPECT_EQ(saved["dayDate"], 20270611);
    EXPECT_EQ(saved["dayInYears"], 162);
    EXPECT_EQ(saved["ADClickCount"], "0");
}

TEST_F(DailyTaskTest, AchievementsCheckTheirKindAndKeepChainsAcrossRestarts) {
    StartDaily();
    auto& ach = AchievementCtrl::I();
    MessageCounter refresh(GlobalEventType::AchievementRefresh);
    Player().AddOpenPortCount();
    EXPECT_EQ(Lifetime(3), AchievementState::CanReceive);
    EXPECT_EQ(Lifetime(1), AchievementState::UnLock);  // a harbour check does not test video goals
    Player().AddADClickCount();
    EXPECT_EQ(Lifetime(1), AchievementState::CanReceive);
    // Two goals became ready, one by the port and one by the video, so at least two refreshes are
    // due.
    EXPECT_GE(refresh.count, 2);
    EXPECT_FALSE(ach.hideRedPoint);
    const int64_t diamonds = Player().Diamond();
    EXPECT_TRUE(ach.GetReward(1));
    EXPECT_FALSE(ach.GetReward(1));
    EXPECT_EQ(Player().Diamond() - diamonds, 5);
    EXPECT_EQ(Lifetime(2), AchievementState::UnLock);
    RestartMeta();
    EXPECT_EQ(Lifetime(2), AchievementState::UnLock);
    EXPECT_EQ(Lifetime(1), AchievementState::Received);
    const nlohmann::json saved = Saved("AchievementModel");
    ASSERT_TRUE(saved["dataList"].is_array());
    bool found = false;
    for (const auto& record : saved["dataList"]) {
        // Looks the record up by id, so the test does not depend on the order of the list; found
        // makes sure that a missing record fails.
        if (record["id"] != 1) continue;
        found = true;
        // Each record checked here carries a copy of its table row, which is what lets a goal
        // outlive its row in the next test.
        EXPECT_EQ(record["config"]["type"], 111);
        EXPECT_EQ(record["config"]["next"], 2);
        EXPECT_EQ(Num(record["state"]), 2);
    }
    EXPECT_TRUE(found);
}

TEST_F(DailyTaskTest, AchievementWithoutRowKeepsItsSavedCopy) {
    StartDaily();
    // Saves while row 3 is still in the table, so its record takes the row's values along.
    AchievementCtrl::I().model->OnSave();
    // Load again with a table without row 3: the saved record works from its own copy.
    StopMeta();
    CarTypeControl::I().OnDispose();
    StopCore();
    // The loaded tables must be dropped before LoadConfig, with the controllers already stopped,
    // so that the restart reads the shorter achievement table.
    ForgetTables();
    LoadConfig({{"DailyTaskConfig", Rows(goals, true).dump()},
                {"AchievementConfig", Rows({goals[0], goals[1]}, false).dump()},
                {"RewardConfig", kRewards}});
    StartCore();
    CarTypeControl::I().OnInit();
    InstallGuideHooks();
    StartControllers();
    AchievementCtrl::I().Init();
    // Stops the test here if the record was lost, since Lifetime(3) below looks it up with at().
    ASSERT_EQ(AchievementCtrl::I().model->dataDic.count(3), 1u);
    Player().AddOpenPortCount();
    // The table no longer has goal 3, so its type 61 and target of 1 come from the saved copy.
    EXPECT_EQ(Lifetime(3), AchievementState::CanReceive);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
