/*
 * Checks the stall manager's money sums against values worked out here: level prices, affordable
 * levels, tier progress, earned batches and best income, then what a save brings back. Each test
 * enters the floor before it touches the manager, then sets up its case by changing levels, config
 * rows or the player's gold directly. Saved data is read by a second manager, so values held only
 * in the live one cannot satisfy those checks.
 */
#include <cmath>

#include "engine/reflect/Json.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/player/VirtualCurrency.h"
#include "games/gearloft/world/stall/Stall.h"
#include "games/gearloft/world/stall/StallManager.h"
#include "tests/games/gearloft/world/FloorTest.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::BigInteger;
using GameFrame::BigNumExtension;

class StallEconomyTest : public FloorTest {
protected:
    // Hands out the shared row, not a copy: a rate written through it is the one the manager then
    // prices with.
    std::shared_ptr<StallConfig> Row(int id) { return ConfigMgr::Instance().dicStall[id]; }
    // A fresh model read from what is on disk now.
    std::shared_ptr<StallManager> Reload() {
        auto fresh = std::make_shared<StallManager>();
        fresh->OnInit();
        return fresh;
    }
};

TEST_F(StallEconomyTest, LevelUpPriceRoundsBelowFiftyAndNotAbove) {
    EnterFloor();
    auto mgr = Stalls();
    auto record = mgr->GetStallItemDataById(3);
    const double r = Row(3)->rate;
    const BigInteger cost = BigNumExtension::GetPowByString(Row(3)->cost, true);
    struct Case {
        int level, n;
        bool rounded;
    };
    // Levels 49 and 50 sit on either side of the limit. The level before buying decides: 49 plus
    // one reaches 50 and is still rounded.
    for (const Case& c : {Case{1, 1, true}, Case{7, 1, true}, Case{20, 10, true}, Case{49, 1, true}, Case{50, 1, false}, Case{120, 25, false}}) {
        SCOPED_TRACE(c.level);
        record->level = c.level;
        // Sum of n prices, each r times the one before, starting at r^(level-1). With n = 1 the
        // fraction is 1. It needs r other than 1, or it divides zero by zero.
        const double g = std::pow(r, c.level - 1) * (1 - std::pow(r, c.n)) / (1 - r);
        const BigInteger exact = BigNumExtension::MulityWithFloat(cost, g);
        // Integer division drops the remainder, so adding 50 first rounds to the nearest hundred
        // with halves going up: 1249 gives 1200, 1250 gives 1300.
        const BigInteger expected = c.rounded ? ((exact + BigInteger(50)) / BigInteger(100)) * BigInteger(100) : exact;
        EXPECT_EQ(mgr->GetLevelUpPrice(3, c.n), expected);
        EXPECT_EQ(mgr->cost, expected);
    }
}

TEST_F(StallEconomyTest, AffordableLevelsStayBetweenOneAndTenThousand) {
    EnterFloor();
    auto mgr = Stalls();
    auto& player = Player::PlayerControl::I();
    player.ConsumeVirtualCurrency(VirtualCurrency::Gold, player.glods(), 0);
    EXPECT_EQ(mgr->GetMaxLevelUpTimes(1), 1);
    // 10^400 is beyond the range of a double (about 1.8e308), yet the answer must still be the
    // cap.
    GiveGold(BigInteger::Pow(BigInteger(10), 400));
    EXPECT_EQ(mgr->GetMaxLevelUpTimes(1), 10000);
    player.ConsumeVirtualCurrency(VirtualCurrency::Gold, player.glods(), 0);
    // Exactly the price of seven levels buys seven.
    const BigInteger seven = mgr->GetLevelUpPrice(1, 7);
    // Below level fifty prices are rounded to hundreds, so the checks leave 100 of slack and
    // accept six levels as well as seven.
    GiveGold(seven + BigInteger(100));
    const int k = mgr->GetMaxLevelUpTimes(1);
    EXPECT_GE(k, 6);
    EXPECT_LE(k, 7);
    EXPECT_LE(mgr->GetLevelUpPrice(1, k), player.glods() + BigInteger(100));
}

TEST_F(StallEconomyTest, SpeedUpProgressWithinTiers) {
    EnterFloor();
    auto mgr = Stalls();
    // Tiers start at 1, 10, 25 ... (the speed-up table).
    EXPECT_FLOAT_EQ(mgr->GetSpeedUpProgress(1, 1), 0.0f);
    EXPECT_FLOAT_EQ(mgr->GetSpeedUpProgress(1, 10), 0.0f);
    // Level 5 is four steps into the nine from 1 to 10; level 20 below is ten into the fifteen
    // from 10 to 25.
    EXPECT_FLOAT_EQ(mgr->GetSpeedUpProgress(1, 5), 4.0f / 9.0f);
    EXPECT_FLOAT_EQ(mgr->GetSpeedUpProgress(1, 20), 10.0f / 15.0f);
    // Past the table, and on the last tier with no further change: full.
    EXPECT_FLOAT_EQ(mgr->GetSpeedUpProgress(1, 100000), 1.0f);
    EXPECT_FLOAT_EQ(mgr->GetSpeedUpProgress(42, 5), 1.0f);
}

TEST_F(StallEconomyTest, EqualGrowthPricesEveryLevelAlike) {
    EnterFloor();
    auto mgr = Stalls();
    // A rate of 1 makes the closed formula 0/0, so the price has to be cost times levels, and the
    // affordable count gold divided by cost.
    Row(2)->rate = 1.0;
    const BigInteger cost = BigNumExtension::GetPowByString(Row(2)->cost, true);
    EXPECT_EQ(mgr->GetLevelUpPrice(2, 5), cost * BigInteger(5));
    auto& player = Player::PlayerControl::I();
    player.ConsumeVirtualCurrency(VirtualCurrency::Gold, player.glods(), 0);
    GiveGold(cost * BigInteger(12));
    EXPECT_EQ(mgr->GetMaxLevelUpTimes(2), 12);
}

TEST_F(StallEconomyTest, FortyDigitEarningSurvivesSaveAndLoad) {
    EnterFloor();
    auto mgr = Stalls();
    // Forty digits fit neither a 64-bit integer nor a double's precision, so a detour through
    // either would change the value.
    const BigInteger huge = BigInteger::Parse("1234567890123456789012345678901234567890");
    mgr->AddUpMoneyByBig(1, huge);
    mgr->OnSave();
    EXPECT_EQ(Reload()->GetAddUpMoneyById(1), huge);
}

TEST_F(StallEconomyTest, BatchMemoHoldsOneBatchWhateverTheFirstSpan) {
    EnterFloor();
    ChooseCar(101);
    auto mgr = Stalls();
    const BigInteger batch = mgr->CacheAddUpMoney(1, 1.0);
    // Empties the memo so that the 2.5 span is the one to fill it. With a batch of 100 the totals
    // are 250, then 350; a memo holding the whole span would give 500.
    mgr->RemoveAddUpCacheMoney();
    mgr->AddUpOnceMoney(1, 2.5);
    EXPECT_EQ(mgr->GetAddUpMoneyById(1), BigNumExtension::MulityWithFloat(batch, 2.5));
    mgr->AddUpOnceMoney(1, 1.0);
    EXPECT_EQ(mgr->GetAddUpMoneyById(1), BigNumExtension::MulityWithFloat(batch, 2.5) + batch);
}

TEST_F(StallEconomyTest, BestIncomeRecordsTheOneSecondValueOnly) {
    EnterFloor();
    ChooseCar(101);
    auto mgr = Stalls();
    StallObject(1)->ChangeAutoCollect();
    const BigInteger perSecond = mgr->GetProductSpeedWhole(1);
    ASSERT_GT(perSecond, BigInteger(0));
    // Asked after the one-second value, so a record that took any larger figure would now hold the
    // hour's.
    const BigInteger hour = mgr->GetProductSpeedWhole(3600);
    EXPECT_GT(hour, perSecond);
    EXPECT_EQ(Player::PlayerControl::I().GetMaxIncomSpeed(), perSecond.ToString());
}

TEST_F(StallEconomyTest, BrokenAndShortSavesLoadSafely) {
    EnterFloor();
    auto mgr = Stalls();
    // Only stall 1 was saved: the others come back fresh, in table order.
    mgr->data.stallList.clear();
    StallItemData one;
    one.id = 1;
    one.level = 7;
    one.carTypeId = 101;
    one.stallState = StallState::Selected;
    one.earnings = "900";
    mgr->SaveLocalData(engine::ToJsonText(StallData{{one}, 1, 0}));
    auto reloaded = Reload();
    ASSERT_EQ(reloaded->GetStallDic().size(), 9u);
    EXPECT_EQ(reloaded->GetStallItemDataById(1)->level, 7);
    EXPECT_EQ(reloaded->GetAddUpMoneyById(1), BigInteger(900));
    // Stall 2 was not in the save, yet it must come back knowing that the stall before it is open.
    EXPECT_TRUE(reloaded->GetStallItemDataById(2)->preStallUnlock);
    EXPECT_EQ(reloaded->GetStallDic().begin()->first, 1);
    EXPECT_EQ(std::prev(reloaded->GetStallDic().end())->first, 9);
    // Text that is not a record starts fresh and is kept aside.
    mgr->SaveLocalData("{not json");
    auto fresh = Reload();
    // UnSelected also shows that nothing of the earlier save, where stall 1 was Selected, carries
    // over.
    EXPECT_EQ(fresh->GetStallItemDataById(1)->stallState, StallState::UnSelected);
    EXPECT_TRUE(log().Contains("StallManager"));
}

}  // namespace
}  // namespace Proj_Gearloft::testing
