// Day-bound grants under a fixed clock moved back and forth: login days, daily quick-mode
// tickets and battle tickets pay once per calendar day, never again after the clock goes back.
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/GlobalData.h"
#include "games/brov3d/game/AchievementMgr.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/TimeUtilities.h"
#include "tests/games/brov3d/game/BrovGameTest.h"

namespace Proj_Brov3D::testing {
namespace {

class Daily : public BrovGameTest {
protected:
    void SetUp() override {
        BrovGameTest::SetUp();
        GameFrame::GlobalData::daysSinceFirstLaunchSource = [this] { return installDay; };
        // A debug version keeps ordinary log lines on through the new-day check.
        GameFrame::GlobalData::isDebugBuildSource = [] { return true; };
        Start();
    }
    // A new day as the framework announces it.
    void EnterDay(int year, int month, int day, int install) {
        SetWallClock(year, month, day, 9);
        installDay = install;
        GameFrame::GlobalData::CheckNewDay();
    }
    int installDay = 1;
};

TEST_F(Daily, LoginDaysCountOncePerDayAndNotWhenTheClockGoesBack) {
    auto& player = PlayerDataCtr::I();
    EXPECT_EQ(player.LoginDay(), 1);
    EXPECT_FALSE(AchievementMgr::I().CheckAndRefreshLoginDay()) << "same day";
    SetWallClock(2026, 12, 31, 8);
    EXPECT_TRUE(AchievementMgr::I().CheckAndRefreshLoginDay());
    EXPECT_EQ(player.LoginDay(), 2);
    SetWallClock(2026, 12, 20, 8);
    EXPECT_FALSE(AchievementMgr::I().CheckAndRefreshLoginDay()) << "clock moved back";
    SetWallClock(2026, 12, 31, 23);
    EXPECT_FALSE(AchievementMgr::I().CheckAndRefreshLoginDay()) << "back on the counted day";
    SetWallClock(2027, 1, 1, 0, 30);
    EXPECT_TRUE(AchievementMgr::I().CheckAndRefreshLoginDay());
    EXPECT_EQ(player.LoginDay(), 3);
}

TEST_F(Daily, QuickModeTicketsRefillOncePerDay) {
    auto& player = PlayerDataCtr::I();
    ASSERT_TRUE(player.UseQuicklyModeTicket());
    ASSERT_TRUE(player.UseQuicklyModeTicket());
    EXPECT_EQ(player.QuicklyModeTicket(), 1);
    EnterDay(2026, 12, 31, 2);
    EXPECT_EQ(player.QuicklyModeTicket(), 3) << "a set to the daily maximum, not an addition";
    ASSERT_TRUE(player.UseQuicklyModeTicket());
    // The clock moved back: the framework announces a changed day, the controller refuses it.
    EnterDay(2026, 12, 25, 1);
    EXPECT_EQ(player.QuicklyModeTicket(), 2);
    // Forward again to the refilled day: still nothing.
    EnterDay(2026, 12, 31, 2);
    EXPECT_EQ(player.QuicklyModeTicket(), 2);
    EnterDay(2027, 1, 1, 3);
    EXPECT_EQ(player.QuicklyModeTicket(), 3);
    // The refill survives a restart and is not paid again by it.
    ASSERT_TRUE(player.UseQuicklyModeTicket());
    Restart();
    GameFrame::GlobalData::CheckNewDay();
    EXPECT_EQ(PlayerDataCtr::I().QuicklyModeTicket(), 2);
}

TEST_F(Daily, BattleTicketsComeOncePerDayAndTheWeekResets) {
    auto& player = PlayerDataCtr::I();
    player.SetBattleIntegral(140);
    player.AddReceiveBattleReward(1);
    // Thursday 31 December, install day 2: one ticket, the first refresh day noted.
    EnterDay(2026, 12, 31, 2);
    EXPECT_EQ(player.BattleModeTicket(), 4);
    EXPECT_EQ(player.LastRefreshDay(), 2);
    EXPECT_EQ(player.BattleIntegral(), 140);
    EnterDay(2026, 12, 30, 1);
    EXPECT_EQ(player.BattleModeTicket(), 4) << "the clock moved back pays no ticket";
    // Sunday 3 January, install day 5: a new week (the last refresh lies before this Sunday).
    EnterDay(2027, 1, 3, 5);
    EXPECT_EQ(player.BattleModeTicket(), 5);
    EXPECT_EQ(player.LastRefreshDay(), 5);
    EXPECT_EQ(player.BattleIntegral(), 0);
    EXPECT_EQ(player.WeekIntegralMax(), 0);
    EXPECT_TRUE(player.ReceiveBattleRewards().empty());
    EXPECT_TRUE(log().Contains("每周刷新对战奖励和积分:140"));
}

TEST_F(Daily, EveryNewDaySubscriberRunsInOrderEachTime) {
    std::vector<int> calls;
    TimeUtilities::I().AddNewDayEvent(engine::Action<>([&] { calls.push_back(1); }));
    TimeUtilities::I().AddNewDayEvent(engine::Action<>([&] { calls.push_back(2); }));
    GameFrame::MsgDispatcher::SendMessage("GameEnterNewDay");
    GameFrame::MsgDispatcher::SendMessage("GameEnterNewDay");
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(log().CountContaining("新的一天>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>"), 2);
}

}  // namespace
}  // namespace Proj_Brov3D::testing
