/*
 * Drives reward rows through the item control and checks the amount granted, the records handed to
 * the reward window and the activity passed along with them. A replaced window callback stores
 * each opening, so a test can tell a grant with a window from a silent grant or a mere preview.
 * Car rows go to the collection by message and are followed there, and the last test covers the
 * choice of a reward pool by weekday.
 */
#include <string>
#include <vector>

#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/player/VirtualCurrency.h"
#include "games/gearloft/economy/EconomyWorld.h"
#include "games/gearloft/economy/ItemConst.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/economy/PlayFuncControl.h"
#include "tests/games/gearloft/economy/EconomyTest.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::BigInteger;

class RewardTest : public EconomyTest {
protected:
    // Setting both ends of the range to one value fixes the amount; different values show which
    // end is used.
    static std::shared_ptr<RewardConfig> Row(int32_t itemId, int32_t paramMin, int32_t paramMax) {
        auto row = std::make_shared<RewardConfig>();
        row->id = 9000;
        row->itemId = itemId;
        row->paramMin = paramMin;
        row->paramMax = paramMax;
        return row;
    }
    // Call this before the grant under test, since earlier openings are not recorded. Both vectors
    // grow together, so windows[i] and funcs[i] describe the same opening. The callback holds this
    // fixture's address and must not be called after the fixture is gone.
    void CaptureWindow() {
        ItemsControl::openRewardWindow = [this](const std::vector<RewardItemData>& list, PlayFunc func) {
            windows.push_back(list);
            funcs.push_back(func);
        };
    }
    std::vector<std::vector<RewardItemData>> windows;
    std::vector<PlayFunc> funcs;
};

TEST_F(RewardTest, MultipleOnlyCountsWhenAskedFor) {
    Start();
    CaptureWindow();
    auto row = Row(ItemConst::diamond, 4, 4);
    Items().AddRewardItem(row, PlayFunc::TaskSystem, false, 3);
    EXPECT_EQ(Player().Diamond(), 4);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].size(), 1u);
    // Multiple 3 on a row of 4 adds 12 to the 4 already held, giving 16. The window gets three
    // records of 4, not one record of 12.
    Items().AddRewardItem(row, PlayFunc::TaskSystem, true, 3);
    EXPECT_EQ(Player().Diamond(), 16);
    ASSERT_EQ(windows.size(), 2u);
    ASSERT_EQ(windows[1].size(), 3u);
    for (const auto& record : windows[1]) EXPECT_EQ(record.itemCount.Get<int32_t>(), 4);
    EXPECT_EQ(funcs[1], PlayFunc::TaskSystem);
    // A zero multiple still shows the (empty) window; a negative one grants nothing.
    Items().AddRewardItem(row, PlayFunc::TaskSystem, true, 0);
    Items().AddRewardItem(row, PlayFunc::TaskSystem, true, -2);
    EXPECT_EQ(Player().Diamond(), 16);
    // Two openings came before, so four means that the zero and the negative multiple each opened
    // a window as well. Index 2 belongs to the zero multiple.
    ASSERT_EQ(windows.size(), 4u);
    EXPECT_TRUE(windows[2].empty());
}

struct StockCase {
    int64_t held;
    PlayFunc func;
    int64_t granted;
};

// With a holding of 10000000 an ordinary activity pays 50000, a 200th, and the day reward pays
// 1000000, a tenth. A holding of 100000 pays the minimum of 1000 in both: a 200th would be just
// 500, and the day reward does not pay its tenth of 10000 there either.
TEST_F(RewardTest, StockRewardFloorAndShares) {
    const std::vector<StockCase> cases = {
        {100000, PlayFunc::TaskSystem, 1000},
        {10000000, PlayFunc::TaskSystem, 50000},
        {10000000, PlayFunc::DayReward, 1000000},
        {100000, PlayFunc::DayReward, 1000},
        {0, PlayFunc::Normal, 1000},
    };
    Start();
    CaptureWindow();
    for (const auto& c : cases) {
        // The share depends on the stock held, so what the previous case left behind is spent
        // first and the balance is set to exactly c.held.
        const BigInteger before = Player().stock();
        ASSERT_TRUE(Player().ConsumeVirtualCurrency(VirtualCurrency::Stock, before, 0));
        Player().AddVirtualCurrency(VirtualCurrency::Stock, BigInteger(c.held), 0, false);
        Items().AddRewardItem(Row(ItemConst::stocks, 5, 5), c.func, false, 1);
        EXPECT_EQ(Player().stock() - BigInteger(c.held), BigInteger(c.granted)) << c.held;
        // Stops the test here, because back() on an empty vector is undefined.
        ASSERT_FALSE(windows.empty());
        EXPECT_EQ(windows.back().at(0).itemCount.Get<BigInteger>(), BigInteger(c.granted));
    }
}

TEST_F(RewardTest, GoldRewardHasAFloorOfOneGold) {
    Start();
    CaptureWindow();
    std::vector<int32_t> asked;
    // Notes the seconds each grant asks for. It refers to the local vector, so it is valid just
    // while this test runs.
    EconomyWorld::productSpeedWhole = [&](double seconds) {
        asked.push_back(static_cast<int32_t>(seconds));
        // 99 is one short of the 100 units that make one gold, so the first grant is raised to
        // 100. The second is above the floor and is paid unchanged: 100 + 12345 = 12445.
        return BigInteger(seconds == 60 ? 99 : 12345);
    };
    Items().AddRewardItem(Row(ItemConst::golds, 60, 120), PlayFunc::Treasure, false, 1);
    EXPECT_EQ(Player().glods(), BigInteger(100));
    Items().AddRewardItem(Row(ItemConst::golds, 30, 120), PlayFunc::Treasure, false, 1);
    EXPECT_EQ(Player().glods(), BigInteger(12445));
    // One request per grant, each with the row's lower bound; the upper bound of 120 is not used.
    EXPECT_EQ(asked, (std::vector<int32_t>{60, 30}));
}

TEST_F(RewardTest, RewardWithoutUiAppendsToTheCallersList) {
    Start();
    CaptureWindow();
    std::vector<RewardItemData> list;
    Items().AddRewardItemNoUI(list, Row(ItemConst::diamond, 2, 2), PlayFunc::Normal, true, 2);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(Player().Diamond(), 4);
    EXPECT_TRUE(windows.empty());
    // Shown, not granted.
    Items().GetShowReward(list, Row(ItemConst::diamond, 2, 2), PlayFunc::Normal, false, 1);
    // The preview adds a third record behind the two that were granted, while the balance stays at
    // 4.
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(Player().Diamond(), 4);
}

TEST_F(RewardTest, CarChipRewardIsSentToTheCollection) {
    Start();
    MessageCounter gain("GainCarTypeData");
    CaptureWindow();
    Items().AddRewardItem(Row(ItemConst::ChipId, 2, 2), PlayFunc::Travel, true, 3);
    EXPECT_EQ(gain.count, 0);  // 7001 is no car row
    Items().AddRewardItem(Row(101, 2, 2), PlayFunc::Travel, true, 3);
    // One message carries the whole grant: 2 chips times a multiple of 3 arrive as six entries in
    // a single list.
    ASSERT_EQ(gain.count, 1);
    const auto* cars = gain.last.at(0).TryGet<std::vector<std::shared_ptr<CarTypeConfig>>>();
    ASSERT_NE(cars, nullptr);
    EXPECT_EQ(cars->size(), 6u);
    EXPECT_EQ(cars->front()->id, 101);
    // Argument 0 of the message is the car list and argument 2 the activity, so the order of
    // arguments is part of what listeners rely on.
    EXPECT_EQ(gain.last.at(2).Get<PlayFunc>(), PlayFunc::Travel);
    // The only window is the car collection's, with the six chips it applied.
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].size(), 6u);
    EXPECT_EQ(funcs[0], PlayFunc::Travel);
}

TEST_F(RewardTest, RewardPoolFollowsTheWeekday) {
    Start();
    auto& config = ConfigMgr::Instance();
    const auto& pools = config.dicPlayFunction.at(static_cast<int32_t>(PlayFunc::Plane))->rewardPool;
    ASSERT_EQ(pools.size(), 7u);
    auto sunday = PlayFuncControl::I().GetRewardPool(PlayFunc::Plane, 0);
    auto saturday = PlayFuncControl::I().GetRewardPool(PlayFunc::Plane, 6);
    ASSERT_FALSE(sunday.empty());
    EXPECT_EQ(sunday.size(), config.rewardDic.at(pools[0]).size());
    EXPECT_EQ(sunday.begin()->first, config.rewardDic.at(pools[0]).begin()->first);
    EXPECT_EQ(saturday.begin()->first, config.rewardDic.at(pools[6]).begin()->first);
    // The two pools must differ, or the clock checks below would pass whichever day was read.
    EXPECT_NE(sunday.begin()->first, saturday.begin()->first);
    // Day 7 is one past the last pool and 4242 is no configured activity; both give an empty pool
    // instead of failing on the lookup.
    EXPECT_TRUE(PlayFuncControl::I().GetRewardPool(PlayFunc::Plane, 7).empty());
    EXPECT_TRUE(PlayFuncControl::I().GetRewardPool(static_cast<PlayFunc>(4242), 0).empty());
    // Today's pool is read on the game's clock: a Sunday, then a Saturday.
    SetWallClock(2026, 3, 1, 12);
    EXPECT_EQ(PlayFuncControl::I().GetRewardPool(PlayFunc::Plane).begin()->first, sunday.begin()->first);
    SetWallClock(2026, 3, 7, 12);
    EXPECT_EQ(PlayFuncControl::I().GetRewardPool(PlayFunc::Plane).begin()->first, saturday.begin()->first);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
