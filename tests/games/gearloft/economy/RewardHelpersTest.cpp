/*
 * Checks what a reward row turns into through two routes: a display route that computes an item
 * and its amount without paying it, and a record route whose flag decides whether the player is
 * paid. The tests build rows by hand, replace the production speed with fixed functions so amounts
 * can be worked out, then compare the returned record with the player's balances and the car
 * collection.
 */
#include <string>
#include <vector>

#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/player/VirtualCurrency.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/EconomyWorld.h"
#include "games/gearloft/economy/RewardHelpers.h"
#include "tests/games/gearloft/economy/EconomyTest.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::BigInteger;

class RewardHelpersTest : public EconomyTest {
protected:
    // The hook is static and outlives the fixture, so it goes back before the base class takes the
    // economy down.
    void TearDown() override {
        // The production world's answers these tests stand in for.
        GearloftHooks::productSpeed = savedSpeed;
        EconomyTest::TearDown();
    }
    // Initialised when the fixture is constructed, before a test body can replace the hook, so it
    // holds the earlier function.
    std::function<BigInteger()> savedSpeed = GearloftHooks::productSpeed.function();
    static std::shared_ptr<RewardConfig> Row(int32_t itemId, int32_t paramMin, int32_t paramMax) {
        auto row = std::make_shared<RewardConfig>();
        row->id = 9100;
        row->itemId = itemId;
        row->paramMin = paramMin;
        row->paramMax = paramMax;
        return row;
    }
};

TEST_F(RewardHelpersTest, ShownRewardsGrantNothing) {
    Start();
    Player().AddVirtualCurrency(VirtualCurrency::Stock, BigInteger(10000000), 0, false);
    // Ten units a second: the 5 second gold row below comes to 50, under the floor of 100.
    EconomyWorld::productSpeedWhole = [](double seconds) { return BigInteger(static_cast<int64_t>(seconds) * 10); };
    auto stock = RewardUtil::GetReward(Row(ItemConst::stocks, 5, 5));
    ASSERT_TRUE(stock);
    EXPECT_EQ(stock->itemCount.Get<BigInteger>(), BigInteger(50000));
    auto gold = RewardUtil::GetReward(Row(ItemConst::golds, 5, 5));
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->itemCount.Get<BigInteger>(), BigInteger(100));  // 50, raised to one gold
    auto box = RewardUtil::GetReward(Row(ItemConst::SliverItemId, 2, 9));
    ASSERT_TRUE(box);
    // With a range of 2 to 9 the record shows the lower end.
    EXPECT_EQ(box->itemCount.Get<int32_t>(), 2);
    auto car = RewardUtil::GetReward(Row(203, 1, 1));
    ASSERT_TRUE(car);
    const auto& cars = car->itemCount.Get<std::vector<std::shared_ptr<CarTypeConfig>>>();
    ASSERT_EQ(cars.size(), 1u);
    EXPECT_EQ(cars[0]->id, 203);
    EXPECT_EQ(Player().stock(), BigInteger(10000000));
    EXPECT_TRUE(Player().glods().IsZero());
    // An id that matches no item or car gives an empty result, not a record with a zero amount.
    EXPECT_FALSE(RewardUtil::GetReward(Row(424242, 1, 1)));
}

TEST_F(RewardHelpersTest, RecordOfARowGrantedOnlyWhenSaved) {
    Start();
    // Three seconds at 7 a second give 21. The floor of 100 seen on the display route does not
    // apply on this one.
    GearloftHooks::productSpeed = [] { return BigInteger(7); };
    auto shown = RewardItemDataConst::GetRewardItemData(Row(ItemConst::golds, 3, 3), false);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->itemCount.Get<BigInteger>(), BigInteger(21));
    EXPECT_TRUE(Player().glods().IsZero());
    RewardItemDataConst::GetRewardItemData(Row(ItemConst::golds, 3, 3), true);
    EXPECT_EQ(Player().glods(), BigInteger(21));
    auto stock = RewardItemDataConst::GetRewardItemData(Row(ItemConst::stocks, 5, 5), true);
    // The player holds no stock yet, so the amount is the minimum of 1000.
    EXPECT_EQ(stock->itemCount.Get<BigInteger>(), BigInteger(1000));
    EXPECT_EQ(Player().stock(), BigInteger(1000));
    RewardItemDataConst::GetRewardItemData(Row(ItemConst::diamond, 6, 6), true);
    EXPECT_EQ(Player().Diamond(), 6);
    // A car chip: the car collection gains it; the record holds the car's state.
    auto before = CarTypeControl::I().GetCarTypeDataByConfigId(302);
    ASSERT_TRUE(before);
    ASSERT_EQ(before->qualityId, -1);
    ASSERT_TRUE(before->chipList->empty());
    auto chip = RewardItemDataConst::GetRewardItemData(Row(302, 2, 2), true);
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->itemCount.Get<std::shared_ptr<CarTypeItemData>>()->carId, 302);
    auto after = CarTypeControl::I().GetCarTypeDataByConfigId(302);
    // Either outcome counts as a gain: the quality has left -1, or chips are waiting in the list.
    EXPECT_TRUE(after->qualityId != -1 || !after->chipList->empty());
    // The permanent staff item has no record on this route, even with saving asked for.
    EXPECT_FALSE(RewardItemDataConst::GetRewardItemData(Row(ItemConst::ForeverSellId, 1, 1), true));
}

}  // namespace
}  // namespace Proj_Gearloft::testing
