#include "engine/cs/DateTime.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "games/gearloft/world/travel/TravelControl.h"
#include "tests/games/gearloft/meta_activity/ActivityTest.h"

namespace Proj_Gearloft::testing {
namespace {

class TravelTest : public ActivityTest {
protected:
    static TravelManager& Mgr() { return *TravelControl::I().travelMgr; }
};

// The authored settings: full 100, 5 an hour, three packets (30, 30, then 10).
TEST_F(TravelTest, NewRecordIsFullAndRefillsOnlyWholeHoursSinceTheAnchor) {
    StartActivities();
    EXPECT_EQ(TravelControl::I().power(), 100);
    ASSERT_TRUE(TravelControl::I().Travel(60));
    EXPECT_EQ(TravelControl::I().power(), 40);
    // 59 minutes: nothing; the hour: one refill, once, however many frames follow.
    MoveClock(59 * 60);
    Frame();
    EXPECT_EQ(TravelControl::I().power(), 40);
    MoveClock(60);
    Frame();
    Frame();
    EXPECT_EQ(TravelControl::I().power(), 45);
    // Closed for 5 h 30 min: the load pays five hours and the first frame nothing more.
    GameFrame::DataManagerPool::Instance().SaveData();
    MoveClock(5 * 3600 + 1800);
    RestartActivities();
    EXPECT_EQ(TravelControl::I().power(), 70);
    Frame();
    EXPECT_EQ(TravelControl::I().power(), 70);
    // The half hour left over still counts toward the next refill.
    MoveClock(1800);
    Frame();
    EXPECT_EQ(TravelControl::I().power(), 75);
}

TEST_F(TravelTest, ClockSetBackPaysNothingAndReAnchors) {
    StartActivities();
    ASSERT_TRUE(TravelControl::I().Travel(100));
    MoveClock(-3 * 3600);
    Frame();
    EXPECT_EQ(TravelControl::I().power(), 0);
    // Forward to where it was, and on: only hours after the new anchor count.
    MoveClock(3 * 3600);
    Frame();
    EXPECT_EQ(TravelControl::I().power(), 15);
    MoveClock(-3600);
    Frame();
    MoveClock(3600);
    Frame();
    EXPECT_EQ(TravelControl::I().power(), 20);
}

TEST_F(TravelTest, TripsBeyondTheEnergyAreRefusedAndPaidOnce) {
    StartActivities();
    MessageCounter results("Travel_ClickResult");
    GameFrame::MsgDispatcher::SendMessage("Travel_Click", {engine::Box(int32_t(101))});
    GameFrame::MsgDispatcher::SendMessage("Travel_Click", {engine::Box(int32_t(-5))});
    EXPECT_EQ(results.count, 0);
    EXPECT_EQ(TravelControl::I().power(), 100);
    GameFrame::MsgDispatcher::SendMessage("Travel_Click", {engine::Box(int32_t(100))});
    EXPECT_EQ(results.count, 1);
    ASSERT_EQ(results.last.size(), 1u);
    EXPECT_TRUE(results.last[0].Is<std::shared_ptr<RewardConfig>>());
    EXPECT_EQ(TravelControl::I().power(), 0);
}

TEST_F(TravelTest, RedPacketsHaveADailyLimitThatTheClockCannotReopen) {
    StartActivities();
    EXPECT_TRUE(Mgr().AddPower());
    EXPECT_TRUE(Mgr().AddPower());
    EXPECT_TRUE(Mgr().AddPower());
    EXPECT_FALSE(Mgr().AddPower());
    EXPECT_EQ(TravelControl::I().power(), 100 + 30 + 30 + 10);
    // Back a day and forward again: still today's packets.
    MoveClock(-86400);
    Frame();
    EXPECT_FALSE(Mgr().AddPower());
    MoveClock(86400);
    Frame();
    EXPECT_FALSE(Mgr().AddPower());
    // The next calendar day opens three more.
    SetClock(2026, 3, 11, 0, 5);
    Frame();
    EXPECT_TRUE(Mgr().AddPower());
    EXPECT_EQ(Mgr().data.redNum, 1);
}

TEST_F(TravelTest, SavedRecordKeepsWholeSecondsAndTheRedPacketDay) {
    StartActivities();
    ASSERT_TRUE(TravelControl::I().Travel(10));
    ASSERT_TRUE(Mgr().AddPower());
    const int64_t anchor = Mgr().data.saveTime;
    RestartActivities();
    EXPECT_EQ(Mgr().data.saveTime, anchor);
    EXPECT_EQ(Mgr().data.redNum, 1);
    EXPECT_EQ(TravelControl::I().power(), 120);
    EXPECT_EQ(Mgr().data.SaveHour, 10);
    EXPECT_EQ(Mgr().data.Day, engine::cs::DateTime::FromParts(2026, 3, 10).DayOfYear());
}

}  // namespace
}  // namespace Proj_Gearloft::testing
