#include <fstream>

#include "framework/resources/files/GamePath.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/CarTypeData.h"
#include "games/gearloft/meta/activity/AddupLoginControl.h"
#include "games/gearloft/meta/activity/DayRewardControl.h"
#include "games/gearloft/meta/activity/DayRewardManager.h"
#include "games/gearloft/meta/activity/SevenDaysInControl.h"
#include "games/gearloft/meta/activity/TreasureCtrl.h"
#include "games/gearloft/meta/activity/TreasureData.h"
#include "games/gearloft/world/travel/LocalClock.h"
#include "games/gearloft/world/travel/TravelControl.h"
#include "tests/games/gearloft/meta_activity/ActivityTest.h"

namespace Proj_Gearloft::testing {
namespace {

class ClaimTest : public ActivityTest {
protected:
    int64_t Diamonds() const { return Player().Diamond(); }
    // Back two days and an hour, then forward to where it was, with frames between.
    void WobbleClock() {
        MoveClock(-2 * 86400);
        Frame();
        MoveClock(-3600);
        Frame();
        MoveClock(2 * 86400 + 3600);
        Frame();
    }
    void NextDay() {
        MoveClock(86400);
        Frame();
    }
};

TEST_F(ClaimTest, DailyRewardsAreCheckedConsumedAndGrantedOncePerUse) {
    StartActivities();
    Frame();
    auto& ctrl = DayRewardControl::I();
    // Row 2: two uses a day of 20 diamonds.
    EXPECT_EQ(ctrl.todayTimes(), 3 + 2 + 1);
    const int64_t before = Diamonds();
    MessageCounter refreshed("DayReward_RefreshItem");
    EXPECT_TRUE(ctrl.Claim(2));
    GameFrame::MsgDispatcher::SendMessage("DayReward_GetReward", {engine::Box(int32_t(2))});
    GameFrame::MsgDispatcher::SendMessage("DayReward_GetReward", {engine::Box(int32_t(2))});
    EXPECT_EQ(Diamonds(), before + 40);
    EXPECT_EQ(ctrl.GetItemDataById(2)->times, 0);
    EXPECT_EQ(refreshed.count, 2);
    EXPECT_FALSE(ctrl.Claim(99));
    // The clock moved back and forth gives nothing more; a save in between keeps it used up.
    WobbleClock();
    RestartActivities();
    EXPECT_FALSE(DayRewardControl::I().Claim(2));
    EXPECT_EQ(Diamonds(), before + 40);
    // The next calendar day refills, even when a save came before that day's first frame.
    SetClock(2026, 3, 11, 0, 1);
    GameFrame::DataManagerPool::Instance().SaveData();
    MessageCounter refills("DayReward_Refresh");
    Frame();
    EXPECT_EQ(refills.count, 1);
    EXPECT_EQ(DayRewardControl::I().GetItemDataById(2)->times, 2);
}

// Uses left today come from the save: more than the row gives a day (or fewer than none) is
// refused with the field and file named, and the total stays what the table allows.
TEST_F(ClaimTest, SavedDailyRewardUsesOutsideTheTableReadAsTheNearestAllowed) {
    DayRewardData saved;
    saved.dataList = {{1, INT32_MAX}, {2, -5}, {3, 1}};
    saved.refillDay = LocalClock::Today();
    saved.saveDayTimes = LocalClock::DayOfYear(saved.refillDay);
    DayRewardManager writer;
    writer.SaveLocalData(GameFrame::Json::ToJson(saved));
    engine::testing::LogCapture log;
    StartActivities();
    Frame();
    auto& ctrl = DayRewardControl::I();
    EXPECT_EQ(ctrl.GetItemDataById(1)->times, 3);
    EXPECT_EQ(ctrl.GetItemDataById(2)->times, 0);
    EXPECT_EQ(ctrl.GetItemDataById(3)->times, 1);
    EXPECT_EQ(ctrl.todayTimes(), 4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DayRewardManager.txt times 2147483647 of reward 1 is out of range (0..3)"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "times -5 of reward 2"));
}

TEST_F(ClaimTest, SevenDaySignInAdvancesOneDayPerLaterDateAndRefusesRepeats) {
    StartActivities();
    auto& ctrl = SevenDaysInControl::I();
    EXPECT_EQ(ctrl.round(), 1);
    EXPECT_EQ(ctrl.days(), 1);
    EXPECT_FALSE(ctrl.get());
    EXPECT_TRUE(ctrl.Claim(false));
    EXPECT_FALSE(ctrl.Claim(false));
    GameFrame::MsgDispatcher::SendMessage("SevenDaysIn_GetReward", {engine::Box(true)});
    EXPECT_EQ(windows.size(), 1u);
    EXPECT_EQ(ctrl.GetAdCount(), 1);
    WobbleClock();
    EXPECT_EQ(ctrl.days(), 1);
    EXPECT_TRUE(ctrl.get());
    NextDay();
    EXPECT_EQ(ctrl.days(), 2);
    EXPECT_FALSE(ctrl.get());
    EXPECT_TRUE(ctrl.Claim(true));
    EXPECT_EQ(ctrl.GetAdCount(), 2);
    WobbleClock();
    NextDay();
    WobbleClock();
    EXPECT_EQ(ctrl.days(), 3);
    MoveClock(-86400);
    Frame();
    RestartActivities();
    EXPECT_EQ(SevenDaysInControl::I().days(), 3);
    EXPECT_FALSE(SevenDaysInControl::I().get());
    // Days without a claim keep the same day open.
    MoveClock(3 * 86400);
    Frame();
    EXPECT_EQ(SevenDaysInControl::I().days(), 3);
}

TEST_F(ClaimTest, SevenDaySignInRepeatsTheLastRoundAfterItsSeventhDay) {
    StartActivities();
    auto& data = SevenDaysInControl::I().sdiMgr->data;
    data.round = 2;
    data.days = 7;
    MessageCounter rounds("SevenDaysIn_RefreshRound");
    ASSERT_TRUE(SevenDaysInControl::I().Claim(false));
    // Day 7 of round 2 lists two rewards: one popup with both.
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].size(), 2u);
    SetClock(2026, 3, 11, 8);
    Frame();
    EXPECT_EQ(rounds.count, 1);
    EXPECT_EQ(data.round, 2);
    EXPECT_EQ(data.days, 1);
}

TEST_F(ClaimTest, CumulativeLoginTakesOneRowPerDayAndRefusesAfterTheLast) {
    StartActivities();
    auto& ctrl = AddupLoginControl::I();
    EXPECT_FALSE(ctrl.IsGet());
    EXPECT_TRUE(ctrl.GetReward());
    EXPECT_FALSE(ctrl.GetReward());
    EXPECT_EQ(ctrl.LoginId(), 1);
    WobbleClock();
    EXPECT_TRUE(ctrl.IsGet());
    NextDay();
    EXPECT_FALSE(ctrl.IsGet());
    EXPECT_TRUE(ctrl.GetReward());
    NextDay();
    WobbleClock();
    NextDay();
    NextDay();
    // Three days later only one more row.
    EXPECT_TRUE(ctrl.GetReward());
    EXPECT_FALSE(ctrl.GetReward());
    EXPECT_EQ(ctrl.LoginId(), 3);
    RestartActivities();
    EXPECT_FALSE(AddupLoginControl::I().GetReward());
    // Past the last row: no more claims; each new day counts toward retiring the button.
    auto& data = AddupLoginControl::I().addupMgr->userData;
    data.loginId = 14;
    data.get = false;
    EXPECT_FALSE(AddupLoginControl::I().GetReward());
    const int32_t days = data.LoginDay;
    MessageCounter state("AddupLogin_RefreshState");
    SetClock(2026, 3, 20, 9);
    Frame();
    Frame();
    EXPECT_EQ(data.LoginDay, days + 1);
    EXPECT_EQ(state.count, 1);
}

TEST_F(ClaimTest, TreasureCellsAreGrantedOnceWithTheAmountsShown) {
    StartActivities();
    GearloftHooks::unlockStallNum = [] { return 9; };
    GearloftHooks::productSpeed = [] { return engine::BigInteger(500); };
    int opened = 0;
    TreasureCtrl::openUnlockTreasureUI = [&opened] { ++opened; };
    auto& ctrl = TreasureCtrl::I();
    GameFrame::MsgDispatcher::SendMessage("StartActivity");
    ASSERT_EQ(opened, 1);
    TreasureList& board = *ctrl.GetTreasureData();
    ASSERT_EQ(board.state, ActivityState::Going);
    ASSERT_EQ(board.dataList.size(), 6u);
    // No cell has been opened yet: nothing to take.
    EXPECT_FALSE(ctrl.GetReward(false, false));
    // The preview of cell 1 is what the grant pays.
    const auto preview = ctrl.model->GetRewardData(0, false);
    ASSERT_EQ(preview.size(), 2u);
    const engine::BigInteger gold = preview[0].itemCount.Get<engine::BigInteger>();
    const int32_t diamonds = preview[1].itemCount.Get<int32_t>();
    const engine::BigInteger goldBefore = Player().glods();
    const int64_t diamondsBefore = Diamonds();
    // The window opens the current cell and moves on.
    board.receivedTime = 0;
    board.progressIndex = 2;
    board.dataList[1].state = TreasureState::Lock;
    EXPECT_TRUE(ctrl.GetReward(false, true));
    EXPECT_FALSE(ctrl.GetReward(false, true));
    EXPECT_EQ(Player().glods(), goldBefore + gold);
    EXPECT_EQ(Diamonds(), diamondsBefore + diamonds);
    EXPECT_EQ(board.dataList[0].state, TreasureState::Received);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windowFuncs[0], PlayFunc::Treasure);
}

TEST_F(ClaimTest, TreasureCarRewardsGainEveryCarOnceWithOneEntryEach) {
    StartActivities();
    GearloftHooks::unlockStallNum = [] { return 9; };
    GearloftHooks::productSpeed = [] { return engine::BigInteger(500); };
    TreasureCtrl::openUnlockTreasureUI = [] {};
    auto& ctrl = TreasureCtrl::I();
    GameFrame::MsgDispatcher::SendMessage("StartActivity");
    TreasureList& board = *ctrl.GetTreasureData();
    ASSERT_EQ(board.state, ActivityState::Going);
    ASSERT_GE(board.dataList.size(), 5u);
    // The fourth cell holds gold, diamonds and two of car 102: one entry per car.
    const auto preview = ctrl.model->GetRewardData(3, false);
    ASSERT_EQ(preview.size(), 4u);
    for (size_t i : {2u, 3u}) {
        EXPECT_EQ(preview[i].itemId, 102);
        auto car = preview[i].itemCount.Get<std::shared_ptr<CarTypeItemData>>();
        ASSERT_TRUE(car);
        EXPECT_EQ(car->carId, 102);
    }
    // Showing the cell gains nothing.
    auto car102 = CarTypeControl::I().GetCarTypeDataByConfigId(102);
    ASSERT_TRUE(car102);
    const int32_t qualityBefore = car102->qualityId;
    const size_t chipsBefore = car102->chipList->size();
    auto state = [&] { return std::make_pair(car102->qualityId, car102->chipList->size()); };
    EXPECT_EQ(state(), std::make_pair(qualityBefore, chipsBefore));

    board.receivedTime = 0;
    board.progressIndex = 5;
    for (size_t i = 0; i < 3; ++i) board.dataList[i].state = TreasureState::Received;
    board.dataList[4].state = TreasureState::Lock;
    EXPECT_TRUE(ctrl.GetReward(false, false));
    // The claim reached the car collection; a second claim is refused and gains nothing more.
    const auto claimed = state();
    EXPECT_NE(claimed, std::make_pair(qualityBefore, chipsBefore));
    EXPECT_FALSE(ctrl.GetReward(false, false));
    EXPECT_EQ(state(), claimed);
}

TEST_F(ClaimTest, TreasureWaitsAndCooldownsAreNotLengthenedByTheClock) {
    StartActivities();
    GearloftHooks::unlockStallNum = [] { return 9; };
    auto& ctrl = TreasureCtrl::I();
    GameFrame::MsgDispatcher::SendMessage("StartActivity");
    TreasureList& board = *ctrl.GetTreasureData();
    board.progressIndex = 2;
    board.receivedTime = LocalClock::NowSeconds();
    ctrl.CheckRedPoint(nullptr);
    EXPECT_TRUE(ctrl.hideRedPoint);
    // An hour back: the wait is capped at the full arrival time, counted from the new now.
    MoveClock(-3600);
    ctrl.CheckRedPoint(nullptr);
    EXPECT_EQ(board.receivedTime, LocalClock::NowSeconds());
    MoveClock(600);
    ctrl.CheckRedPoint(nullptr);
    EXPECT_FALSE(ctrl.hideRedPoint);
    // All cells taken: the cooldown runs from now; a clock set back does not stretch it.
    ctrl.ResetData(true);
    EXPECT_EQ(board.state, ActivityState::Over);
    MoveClock(-86400);
    GameFrame::MsgDispatcher::SendMessage("StartActivity");
    EXPECT_EQ(board.state, ActivityState::Over);
    MoveClock(3600);
    GameFrame::MsgDispatcher::SendMessage("StartActivity");
    EXPECT_EQ(board.state, ActivityState::Going);
}

TEST_F(ClaimTest, TreasureDeadlineEndsAnExpiredActivityAtItsScheduledEnd) {
    StartActivities();
    GearloftHooks::unlockStallNum = [] { return 9; };
    std::vector<bool> shown;
    TreasureCtrl::setTreasureState = [&shown](bool show, bool) { shown.push_back(show); };
    auto& ctrl = TreasureCtrl::I();
    GameFrame::MsgDispatcher::SendMessage("StartActivity");
    const int64_t start = ctrl.GetTreasureData()->startTime;
    GameFrame::MsgDispatcher::SendMessage("CheckTreasureDeadline");
    MoveClock(3 * 7200);
    MessageCounter saved("SaveActivity");
    GameFrame::MsgDispatcher::SendMessage("CheckTreasureDeadline");
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    EXPECT_EQ(saved.count, 1);
    EXPECT_EQ(ctrl.GetTreasureData()->endTime, start + 7200);
    EXPECT_EQ(ctrl.GetTreasureData()->state, ActivityState::Over);
    // Too few stalls: nothing starts.
    GearloftHooks::unlockStallNum = [] { return 1; };
    GameFrame::MsgDispatcher::SendMessage("StartActivity");
    EXPECT_EQ(ctrl.GetTreasureData()->state, ActivityState::Over);
}

TEST_F(ClaimTest, UnreadableSavesStartNewRecords) {
    StartActivities();
    ASSERT_TRUE(SevenDaysInControl::I().Claim(false));
    GameFrame::DataManagerPool::Instance().SaveData();
    DisposeActivities();
    StopCore();
    for (const char* model : {"SevenDaysInManager", "RankListManager", "TreasureModel", "TravelManager"}) {
        auto path = std::filesystem::path(GameFrame::GamePath::Instance().MineGameDataPath()) / (std::string(model) + ".txt");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << "not a record";
    }
    StartCore();
    CarTypeControl::I().OnInit();
    InitActivities();
    EXPECT_EQ(SevenDaysInControl::I().days(), 1);
    EXPECT_FALSE(SevenDaysInControl::I().get());
    EXPECT_EQ(TravelControl::I().power(), 100);
    EXPECT_EQ(TreasureCtrl::I().GetTreasureData()->dataList.size(), 6u);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
