/*
 * Checks what adding, using and buying an item does to the player's purse, the car states, the
 * boxes and the log. The tests start the core and CarTypeControl through Start, some with JSON
 * tables put in place of the loaded ones, then call ItemsControl and read the result back from
 * PlayerControl or CarTypeControl. Payment, the reward window and the box store are reached
 * through static hooks, which the tests fill with lambdas that record the calls. Bad input is
 * expected to leave the balances alone and, in many cases, to write a log line that the test looks
 * for.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/player/VirtualCurrency.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/ItemConst.h"
#include "games/gearloft/economy/Items.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "tests/games/gearloft/economy/EconomyTest.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::BigInteger;
using engine::Box;
using engine::LogLevel;
using engine::testing::LogCapture;

class ItemsControlTest : public EconomyTest {};

// gold and stock are the expected increases, not balances; the currency a case does not touch has
// 0.
struct AmountCase {
    int32_t itemId;
    Box param;
    int64_t gold;
    int64_t stock;
};

// Text and plain integers count in units of 100, so "5" gives 500 and 7 gives 700, while a
// BigInteger is added as it is. Text that is no number, or "0", still grants a default: 100 gold
// for either, and 1000 stock for "0".
TEST_F(ItemsControlTest, GoldAndStockAmountsFromTextAndBigIntegers) {
    Start();
    const std::vector<AmountCase> cases = {
        {ItemConst::golds, std::string("5"), 500, 0},
        {ItemConst::golds, BigInteger(5), 5, 0},
        {ItemConst::golds, std::string("abc"), 100, 0},
        {ItemConst::golds, std::string("0"), 100, 0},
        {ItemConst::golds, 7, 700, 0},
        {ItemConst::stocks, std::string("0"), 0, 1000},
        {ItemConst::stocks, std::string("12"), 0, 1200},
        {ItemConst::stocks, BigInteger(3), 0, 3},
    };
    // The purse is not emptied between cases, so each one compares against the balance read just
    // before it. After the five gold rows it holds 1405.
    for (const auto& c : cases) {
        const BigInteger gold = Player().glods();
        const BigInteger stock = Player().stock();
        Items().AddItem(c.itemId, c.param);
        EXPECT_EQ(Player().glods() - gold, BigInteger(c.gold)) << c.itemId << " " << c.param.ToString();
        EXPECT_EQ(Player().stock() - stock, BigInteger(c.stock)) << c.itemId << " " << c.param.ToString();
    }
}

TEST_F(ItemsControlTest, MissingAmountsAreLoggedAndGrantNothing) {
    Start();
    LogCapture log;
    Items().AddItem(ItemConst::diamond, Box());
    Items().AddItem(ItemConst::golds, Box());
    Items().AddItem(ItemConst::stocks, Box());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "添加钻石参数不能为空"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "添加金币参数不能为空"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "添加市值参数不能为空"));
    EXPECT_EQ(Player().Diamond(), 0);
    EXPECT_TRUE(Player().glods().IsZero());
    EXPECT_TRUE(Player().stock().IsZero());
    // Unreadable text grants no diamonds, unlike gold, where it falls back to 100. Diamonds are
    // not scaled either: 9 and "4" make 13.
    Items().AddItem(ItemConst::diamond, std::string("x9"));
    EXPECT_EQ(Player().Diamond(), 0);
    Items().AddItem(ItemConst::diamond, 9);
    Items().AddItem(ItemConst::diamond, std::string("4"));
    EXPECT_EQ(Player().Diamond(), 13);
}

TEST_F(ItemsControlTest, NoGrantTakesACurrencyBelowZero) {
    Start();
    Items().AddItem(ItemConst::diamond, 5);
    LogCapture log;
    // A negative grant is refused; a deduction larger than the purse takes what there is.
    Items().AddItem(ItemConst::diamond, -10);
    EXPECT_EQ(Player().Diamond(), 5);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "negative"));
    // The amount travels in one of two parameters: the BigInteger for gold and stock, the integer
    // for diamonds. The other one is passed as zero.
    Player().AddVirtualCurrency(VirtualCurrency::Diamond, BigInteger(0), -10, false);
    EXPECT_EQ(Player().Diamond(), 0);
    // INT64_MIN has no positive counterpart in int64_t, so a floor worked out by negating the
    // amount would overflow here.
    Player().AddVirtualCurrency(VirtualCurrency::Diamond, BigInteger(0), INT64_MIN, false);
    EXPECT_EQ(Player().Diamond(), 0);
    Player().AddVirtualCurrency(VirtualCurrency::Gold, BigInteger(300), 0, false);
    Player().AddVirtualCurrency(VirtualCurrency::Gold, BigInteger(-1000), 0, false);
    EXPECT_TRUE(Player().glods().IsZero());
    Player().AddVirtualCurrency(VirtualCurrency::Stock, BigInteger(-1), 0, false);
    EXPECT_TRUE(Player().stock().IsZero());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "below zero"));
}

TEST_F(ItemsControlTest, UnknownItemsAndCurrencyIdsChangeNothing) {
    Start();
    LogCapture log;
    Items().AddItem(424242, 5);
    Items().UseItem(424242, 5);
    Items().BuyItem(424242, 5);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "424242"));
    // These ids lie just outside 1 to 3. Both amounts are non-zero, so an id wrongly taken for
    // gold or for diamonds would show in the checks below.
    for (int32_t id : {0, 4, -1}) Items().AddVirtualCurrency(id, BigInteger(500), 5, false);
    EXPECT_TRUE(Player().glods().IsZero());
    EXPECT_EQ(Player().Diamond(), 0);
    Items().AddVirtualCurrency(3, BigInteger(0), 5, false);
    EXPECT_EQ(Player().Diamond(), 5);
}

TEST_F(ItemsControlTest, UnknownProductKeyGivesMinusOneAndNoRow) {
    Start();
    EXPECT_EQ(Items().GetItem(std::string("no_such_product")), -1);
    EXPECT_EQ(Items().GetItemConfigByProductId("no_such_product"), nullptr);
    EXPECT_EQ(Items().GetItem(std::string("gl_staff")), ItemConst::ForeverSellId);
    // The lookup returns null for an unknown key, so this has to stop the test before the next
    // line dereferences the row.
    ASSERT_NE(Items().GetItemConfigByProductId("gl_gift_2"), nullptr);
    EXPECT_EQ(Items().GetItemConfigByProductId("gl_gift_2")->id, 10003);
}

// Product rows of several channels: the channel the game runs in picks its own row.
const char* kChannels = R"([
 {"id":1,"productID":"p_multi","itemId":2,"channelId":1,"price":{"key":"a"}},
 {"id":2,"productID":"p_multi","itemId":3,"channelId":0,"price":{"key":"b"}},
 {"id":3,"productID":"p_other","itemId":1,"channelId":2,"price":{"key":"c"}}
])";

// p_multi has its channel 1 row first (item 2) and its channel 0 row second (item 3). Getting 3
// shows that the channel decides and not the row order. p_other exists only for channel 2, so its
// item 1 comes from the fallback.
TEST_F(ItemsControlTest, ProductKeyUsesTheRowOfTheRunningChannel) {
    Start({{"ChannelConfig", kChannels}});
    // The expected ids hold for channel 0 alone, so any other channel ends the test here.
    ASSERT_EQ(ConfigMgr::Instance().Channel(), 0);
    LogCapture log;
    EXPECT_EQ(Items().GetItem(std::string("p_multi")), 3);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "p_multi"));
    // No row of this channel: the first row, said in the log.
    EXPECT_EQ(Items().GetItem(std::string("p_other")), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "p_other"));
}

TEST_F(ItemsControlTest, GrantByProductKeyUsesTheItemsOwnId) {
    Start();
    // The permanent sales staff (item 10001) is granted: its offer window is told to close.
    int closed = 0;
    // The lambda refers to a local, so the hook must not be called once the test has returned. The
    // same goes for the other hooks set in these tests.
    Items::RealMoneyHooks::closeSellChampion = [&] { ++closed; };
    // The 999 does not choose the item: the id comes from the product row, which is why the
    // staff's own hook fires.
    Items().AddItem(std::string("gl_staff"), 999);
    EXPECT_EQ(closed, 1);
    std::vector<std::string> bought;
    Items::RealMoneyHooks::buy = [&](const std::string& key) { bought.push_back(key); };
    // Buying runs the lookup the other way: the item id is turned back into its product key, and
    // that key goes to the buy hook.
    Items().BuyItem(ItemConst::ForeverSellId, Box());
    EXPECT_EQ(bought, (std::vector<std::string>{"gl_staff"}));
}

TEST_F(ItemsControlTest, UsingOrBuyingAChipDoesNothing) {
    Start();
    // The quality is set on a clone. On the stored record itself, the check for -1 below would
    // already see the 4.
    auto state = CarTypeControl::I().GetCarTypeDataByConfigId(102)->Clone();
    state->qualityId = 4;
    for (int32_t id : {ItemConst::ChipId, ItemConst::RepeatChipId}) {
        Items().UseItem(id, state);
        Items().BuyItem(id, state);
    }
    EXPECT_EQ(CarTypeControl::I().GetCarTypeDataByConfigId(102)->qualityId, -1);
    EXPECT_EQ(Player().Diamond(), 0);
    // Adding a chip stores the state; a repeated chip pays diamonds by quality.
    Items().AddItem(ItemConst::ChipId, state);
    EXPECT_EQ(CarTypeControl::I().GetCarTypeDataByConfigId(102)->qualityId, 4);
    Items().AddItem(ItemConst::RepeatChipId, state);
    EXPECT_EQ(Player().Diamond(), 20);
}

// Gift bags whose content names reward rows, one with bad entries.
const char* kGiftItems = R"([
 {"id":1,"type":0,"subType":1,"param":"","param2":"","effectId":[]},
 {"id":2,"type":0,"subType":2,"param":"","param2":"","effectId":[]},
 {"id":3,"type":0,"subType":3,"param":"","param2":"","effectId":[]},
 {"id":4001,"type":1,"subType":4,"param":"","param2":"","effectId":[]},
 {"id":10002,"type":1,"subType":10,"param":"1","param2":"12;abc;10002;13","effectId":[]},
 {"id":10003,"type":1,"subType":10,"param":"2","param2":"12;999999","effectId":[]}
])";
// paramMin equals paramMax in both rows, so the amounts are fixed at 5 and 7 diamonds and the
// totals can be checked exactly.
const char* kGiftRewards = R"([
 {"id":12,"type":1,"itemId":3,"weight":1,"paramMin":5,"paramMax":5,"des":"","preCondition":0,"preCarQuality":[]},
 {"id":13,"type":1,"itemId":3,"weight":1,"paramMin":7,"paramMax":7,"des":"","preCondition":0,"preCarQuality":[]}
])";

// The bag's content reads 12;abc;10002;13. Rows 12 and 13 pay 5 + 7 = 12 diamonds; abc is no
// number, and 10002 is the bag itself, which would make it grant itself again. Both are passed
// over without stopping the entry after them, and the reward window opens once with the two good
// rewards.
TEST_F(ItemsControlTest, GiftBagSkipsBadEntriesGrantsTheRestOnce) {
    Start({{"ItemsConfig", kGiftItems}, {"RewardConfig", kGiftRewards}});
    std::vector<std::vector<RewardItemData>> windows;
    std::vector<PlayFunc> funcs;
    ItemsControl::openRewardWindow = [&](const std::vector<RewardItemData>& list, PlayFunc func) {
        windows.push_back(list);
        funcs.push_back(func);
    };
    MessageCounter complete("Buy_GiftBuyComplete");
    LogCapture log;
    Items().AddItem(ItemConst::GiftBag, ItemConst::GiftBag);
    EXPECT_EQ(Player().Diamond(), 12);
    EXPECT_EQ(log.CountContaining("礼包包含的ID错误"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "abc"));
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_EQ(windows[0].size(), 2u);
    EXPECT_EQ(windows[0][0].itemId, 3);
    EXPECT_EQ(windows[0][0].itemCount.Get<int32_t>(), 5);
    EXPECT_EQ(windows[0][1].itemCount.Get<int32_t>(), 7);
    EXPECT_EQ(funcs[0], PlayFunc::GiftItem);
    EXPECT_EQ(complete.count, 1);
    EXPECT_TRUE(Player().CheckDesignModelGiftItemId(ItemConst::GiftBag));
    // A repeated delivery (a retried callback) grants nothing more.
    Items().AddItem(ItemConst::GiftBag, ItemConst::GiftBag);
    // This repeat comes in by product key instead of item id, so the once-only rule is tried on
    // both ways in.
    Items().AddItem(std::string("gl_gift_1"), Box());
    EXPECT_EQ(Player().Diamond(), 12);
    EXPECT_EQ(windows.size(), 1u);
    EXPECT_EQ(complete.count, 1);
}

// Here the bad entry is a well-formed number with no reward row: 12 still pays its 5 diamonds and
// 999999 is only logged.
TEST_F(ItemsControlTest, GiftBagWithAnUnknownRewardRowStillGrantsTheKnownOne) {
    Start({{"ItemsConfig", kGiftItems}, {"RewardConfig", kGiftRewards}});
    LogCapture log;
    Items().AddItem(10003, 10003);
    EXPECT_EQ(Player().Diamond(), 5);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "999999"));
}

// A box store of fixed prices: 10 diamonds a box.
struct FakeBoxes {
    // The hooks ignore the item id, so boxes of different kinds share these counts.
    int32_t held = 0;
    int32_t opened = 0;
    int32_t bought = 0;
    // The hooks keep this pointer in the shared BoxStore, so the object must stay in place for as
    // long as they can be called.
    void Install() {
        auto& store = Items::BoxStore::Instance();
        store.held = [this](int32_t) { return held; };
        store.add = [this](int32_t, int32_t num, bool isBuy) {
            held += num;
            if (isBuy) bought += num;
        };
        // The price goes out through the reference parameters. It is in diamonds, so whole carries
        // it and big stays zero: 3 boxes give 30.
        store.price = [](int32_t, int32_t num, VirtualCurrency& currency, BigInteger& big, int64_t& whole) {
            currency = VirtualCurrency::Diamond;
            big = BigInteger(0);
            whole = 10 * num;
        };
        // Nothing is capped here: opening 10 with 2 held would leave held at -8. The cap the test
        // looks for therefore has to come from ItemsControl.
        store.open = [this](int32_t, int32_t num) {
            held -= num;
            opened += num;
        };
    }
};

// A purchase goes through whole or not at all: 3 boxes at 30 diamonds against 25 change nothing,
// though 2 would have been affordable. Buying 2 then leaves 25 - 20 = 5.
TEST_F(ItemsControlTest, BoxesComeOnlyWithAPaymentAndOpenAtMostTheHeldCount) {
    Start();
    FakeBoxes boxes;
    boxes.Install();
    Player().AddVirtualCurrency(VirtualCurrency::Diamond, BigInteger(0), 25, false);
    Items().BuyItem(ItemConst::SliverItemId, 3);  // 30 diamonds, 25 held
    EXPECT_EQ(boxes.held, 0);
    EXPECT_EQ(Player().Diamond(), 25);
    Items().BuyItem(ItemConst::SliverItemId, 2);
    EXPECT_EQ(boxes.held, 2);
    EXPECT_EQ(boxes.bought, 2);
    EXPECT_EQ(Player().Diamond(), 5);
    Items().UseItem(ItemConst::SliverItemId, 10);
    EXPECT_EQ(boxes.opened, 2);
    EXPECT_EQ(boxes.held, 0);
    Items().UseItem(ItemConst::SliverItemId, Box());
    EXPECT_EQ(boxes.opened, 2);
    Items().AddItem(ItemConst::GoldItemId, Box());  // absent count: one box, no payment
    EXPECT_EQ(boxes.held, 1);
    EXPECT_EQ(boxes.bought, 2);
    // A negative count must not take boxes away, so the one box held stays.
    Items().AddItem(ItemConst::CuItemId, -3);
    EXPECT_EQ(boxes.held, 1);
}

// FakeBoxes is not installed and Start does not initialise BoxControl. Three log lines for three
// calls mean that adding, using and buying each report the absent store.
TEST_F(ItemsControlTest, BoxesWithoutAStoreAreLoggedNotCrashed) {
    Start();
    LogCapture log;
    Items().AddItem(ItemConst::CuItemId, 1);
    Items().UseItem(ItemConst::CuItemId, 1);
    Items().BuyItem(ItemConst::CuItemId, 1);
    EXPECT_EQ(log.CountContaining("no box store"), 3);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
