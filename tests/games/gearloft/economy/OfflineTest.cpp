/*
 * Checks how an absence from the game is timed, offered and paid. The fixture replaces the
 * production and window hooks with lambdas that record their arguments, and listens to the message
 * that pays the stalls, so a test can tell money credited directly from money offered in a window.
 * A test starts the economy, calls Away to leave and return with the clock moved, then reads the
 * recorded counts and amounts. Those records add up over a whole test, so a test with several
 * absences resets them itself.
 */
#include <string>
#include <vector>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/time/TimeModule.h"
#include "games/gearloft/economy/EconomyWorld.h"
#include "games/gearloft/economy/OfflineControl.h"
#include "tests/games/gearloft/economy/EconomyTest.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::BigInteger;
using GameFrame::MsgDispatcher;
using StallMoney = tsl::ordered_map<int32_t, BigInteger>;

class OfflineTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Stalls 1 and 3 produce 7 and 2 hundredths a second offline; the others nothing.
        EconomyWorld::productSpeed = [this](int32_t id, bool running) {
            // An offline calculation has to ask for the speed with running false; a call with true
            // fails the test.
            EXPECT_FALSE(running);
            if (!producing) return BigInteger(0);
            return BigInteger(id == 1 ? 7 : id == 3 ? 2 : 0);
        };
        EconomyWorld::showOfflineWindow = [this](float t, const BigInteger& total) {
            // Nothing in the fixture sets this back to false, so a test that wants the window gone
            // clears it by hand.
            windowOpen = true;
            shownTime = t;
            shownTotal = total;
            ++opened;
        };
        EconomyWorld::offlineWindowOpen = [this] { return windowOpen; };
        EconomyWorld::refreshOfflineWindow = [this](float t, const BigInteger& total) {
            shownTime = t;
            shownTotal = total;
            ++refreshed;
        };
        MsgDispatcher::AddEventListener("OfflineProfit_StallGet", MsgDispatcher::EventHandler(this, &OfflineTest::OnGet));
    }
    void TearDown() override {
        // The handler is bound to this fixture, so it is removed before the fixture is destroyed.
        MsgDispatcher::RemoveEventListener("OfflineProfit_StallGet", MsgDispatcher::EventHandler(this, &OfflineTest::OnGet));
        EconomyTest::TearDown();
    }
    void OnGet(const engine::BoxArray* args) {
        ++credits;
        // The message carries the money per stall first and the multiplied flag second. Both
        // results are dereferenced at once, so the types here must match those the sender boxes.
        credited = *(*args)[0].TryGet<StallMoney>();
        multiplied = *(*args)[1].TryGet<bool>();
    }
    static OfflineControl& Offline() { return OfflineControl::I(); }
    // Goes through the stored text instead of the value in memory, so it shows what has really
    // been saved.
    static int64_t SavedExitTime() { return std::stoll(Offline().offlineMgr->ReadLocalData()); }
    // Leaves the game, stays away, comes back and starts playing.
    void Away(double seconds) {
        // The clock moves between the stop and the start, so the economy runs for none of these
        // seconds. A negative value sets the clock back.
        StopEconomy();
        Advance(seconds);
        StartCore();
        InitEconomy();
        Offline().EnterGameCheckOffline();
    }
    // Read on each speed query, so a test can switch production on or off between two absences.
    bool producing = true;
    bool windowOpen = false;
    float shownTime = 0;
    BigInteger shownTotal;
    int opened = 0, refreshed = 0, credits = 0;
    StallMoney credited;
    bool multiplied = false;
};

TEST_F(OfflineTest, ThresholdsOfTheAbsence) {
    StartEconomy();
    // First start: the exit time is now and nothing is due.
    Offline().EnterGameCheckOffline();
    EXPECT_EQ(credits + opened, 0);
    // Expected counts, then the expected money in hundredths, which is compared only where a
    // credit is due.
    struct Case {
        double away;
        int credits, opened;
        int64_t stall1, stall3;
    };
    // offlineTime 300: below it the money goes straight to the stalls, from it the window opens.
    const std::vector<Case> cases = {{10, 0, 0, 0, 0}, {11, 1, 0, 77, 22}, {200, 1, 0, 1400, 400}, {300, 0, 1, 0, 0}};
    // The cases share one game, so each absence must be closed before the next. After 10 s without
    // pay, the 11 s case gives stall 1 11 x 7 = 77, not 21 x 7 = 147.
    for (const auto& c : cases) {
        credits = opened = 0;
        credited.clear();
        windowOpen = false;
        Away(c.away);
        EXPECT_EQ(credits, c.credits) << c.away;
        EXPECT_EQ(opened, c.opened) << c.away;
        if (c.credits) {
            EXPECT_EQ(credited.at(1), BigInteger(c.stall1)) << c.away;
            EXPECT_EQ(credited.at(3), BigInteger(c.stall3)) << c.away;
            // A stall that earned nothing still has an entry; at() would throw without it.
            EXPECT_TRUE(credited.at(2).IsZero());
            EXPECT_FALSE(multiplied);
        }
        if (c.opened) {
            EXPECT_FLOAT_EQ(shownTime, 300.0f);
            EXPECT_EQ(shownTotal, BigInteger(300 * 9));
            MsgDispatcher::SendMessage("OfflineProfit_SendToStall", {false});
        }
    }
}

TEST_F(OfflineTest, LongAbsenceIsCappedInTheWindowTheEarningsAndTheBucket) {
    StartEconomy();
    Away(100000);
    ASSERT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(shownTime, 28800.0f);
    EXPECT_EQ(shownTotal, BigInteger(28800 * 9));
    EXPECT_EQ(Offline().stallOffline.at(1), BigInteger(28800 * 7));
    // The bucket comes from the capped time: 28800 lies between 21600 and 43200, which is 6, while
    // the real 100000 would give 8.
    EXPECT_EQ(Offline().ReportValue, 6);
}

TEST_F(OfflineTest, AnUncollectedAbsenceCountsAgainFromItsStart) {
    StartEconomy();
    const int64_t firstExit = Offline().ExitGameTime();
    Away(400);
    ASSERT_EQ(opened, 1);
    // Quit with the window open; the exit time stays where it was.
    windowOpen = false;
    // The second offer runs from the first exit, so 400 + 500 = 900 s are shown.
    Away(500);
    EXPECT_EQ(Offline().ExitGameTime(), firstExit);
    EXPECT_EQ(opened, 2);
    EXPECT_FLOAT_EQ(shownTime, 900.0f);
}

TEST_F(OfflineTest, AnAbsenceThatEarnedNothingIsOverAndTheNextCountsOnlyItsOwnTime) {
    // Ten minutes away with no automatic stall, then an hour played with one, then a minute away.
    producing = false;
    StartEconomy();
    // 600 s is past the window threshold of 300, so only the missing production keeps the window
    // shut.
    Away(600);
    EXPECT_EQ(credits + opened, 0);
    EXPECT_TRUE(Offline().offlineMgr->haveGet) << "an empty absence was left open";
    producing = true;
    Advance(3600);
    Away(60);
    // Counting from the first exit would give 600 + 3600 + 60 = 4260 s and open the window; 60 s
    // alone is credited directly.
    EXPECT_EQ(opened, 0) << "offered " << shownTime << " s";
    ASSERT_EQ(credits, 1);
    EXPECT_EQ(credited.at(1), BigInteger(60 * 7));
    EXPECT_EQ(credited.at(3), BigInteger(60 * 2));
}

TEST_F(OfflineTest, VideoCreditIsMultipliedAndPaidOnceAndSavedAtOnce) {
    StartEconomy();
    Away(3600);
    ASSERT_EQ(opened, 1);
    EXPECT_EQ(Offline().ReportValue, 2);
    MsgDispatcher::SendMessage("OfflineProfit_SendToStall", {true});
    EXPECT_EQ(credits, 1);
    EXPECT_TRUE(multiplied);
    EXPECT_EQ(Offline().offlineMultiple, 2);
    // The amount in the message is the plain 3600 x 7; the doubling travels only as the flag.
    EXPECT_EQ(credited.at(1), BigInteger(3600 * 7));
    // A second tap pays nothing more.
    MsgDispatcher::SendMessage("OfflineProfit_SendToStall", {false});
    EXPECT_EQ(credits, 1);
    // The new exit time is on disk before any later save: a crash now does not pay again.
    EXPECT_EQ(SavedExitTime(), GameFrame::GameFrameEntry::GetModule<GameFrame::TimeModule>()->GetNowTimeInt());
    // A pause and resume with no time away does nothing.
    MsgDispatcher::SendMessage("GamePause", {false});
    EXPECT_EQ(opened, 1);
}

TEST_F(OfflineTest, AClockMovedBackPaysNothing) {
    StartEconomy();
    Away(-5000);
    EXPECT_EQ(credits + opened, 0);
}

TEST_F(OfflineTest, AnalyticsBuckets) {
    const std::vector<std::pair<float, int32_t>> cases = {
        {0, 0},        {1, 1},        {1800, 1},     {1801, 2},     {3600, 2},      {7200, 3},     {10800, 4},
        {21600, 5},    {43200, 6},    {86400, 7},    {172800, 8},   {259200, 9},    {259201, 10}};
    // Upper bounds belong to their bucket: 1800 is still 1 and 1801 is already 2.
    for (const auto& [t, bucket] : cases) EXPECT_EQ(OfflineControl::ReportOfflineTimes(t), bucket) << t;
}

TEST_F(OfflineTest, TutorialWindowHoldsTheCheck) {
    StartEconomy();
    EconomyWorld::guideWindowOpen = [] { return true; };
    // 400 s would open the offline window if the tutorial window were not reported as open.
    Away(400);
    EXPECT_EQ(opened + credits, 0);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
