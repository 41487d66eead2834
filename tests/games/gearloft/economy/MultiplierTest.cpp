/*
 * Checks the multiplier lists that GlobaDataManager keeps for the nine stalls and the figures
 * worked out from them. The fixture feeds stall levels in through the EconomyWorld::stallRecord
 * hook, and StartEconomy starts the controllers and then prepares the lists. The tests vary one
 * input at a time, such as a config table, a buff message, the stock balance or a level, and
 * compare the lists or getters with values worked out by hand. Levels that the prepared lists
 * depend on have to be set before StartEconomy.
 */
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "framework/kernel/core/MsgDispatcher.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/player/VirtualCurrency.h"
#include "games/gearloft/economy/BuffControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/EconomyWorld.h"
#include "games/gearloft/economy/GlobaDataManager.h"
#include "tests/games/gearloft/economy/EconomyTest.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::BigInteger;
using engine::LogLevel;
using engine::testing::LogCapture;
using nlohmann::json;

class MultiplierTest : public EconomyTest {
protected:
    // The hook is set after the base SetUp, which resets the economy. It reads levels at the time
    // of the call, so a test can change a level without setting the hook again.
    void SetUp() override {
        EconomyTest::SetUp();
        EconomyWorld::stallRecord = [this](int32_t id) -> std::optional<EconomyWorld::Stall> {
            // Ids run from 1 to 9; the check also keeps the index id - 1 inside levels. Stall 3
            // gives levels[2] and 301.
            if (id < 1 || id > 9) return std::nullopt;
            return EconomyWorld::Stall{levels[static_cast<size_t>(id - 1)], id * 100 + 1, true};
        };
    }
    // A failed ASSERT leaves only this helper, not the calling test, but it does prevent an empty
    // optional from being dereferenced.
    static void ExpectAll(const std::optional<std::vector<float>>& list, float value) {
        ASSERT_TRUE(list.has_value());
        ASSERT_EQ(list->size(), 9u);
        for (float entry : *list) EXPECT_FLOAT_EQ(entry, value);
    }
    // The parentheses make nine entries of 1; braces would make two entries, 9 and 1.
    std::vector<int32_t> levels = std::vector<int32_t>(9, 1);
};

TEST_F(MultiplierTest, NeutralInputsGiveOneAndOnlyTheTemporaryRateRaisesTheRunningMultiple) {
    StartEconomy({{"SpeedUpConfig", "[]"}});
    ExpectAll(GlobaDataManager::StallMultiple, 1.0f);
    ExpectAll(GlobaDataManager::StallForeverMultiple, 1.0f);
    ExpectAll(GlobaDataManager::workTimeMultiple, 1.0f);
    ExpectAll(GlobaDataManager::LvCostMultiple, 1.0f);
    // Sell time with one salesperson (rate step 0.2) and no manager: forever rate 1, temporary 0.2.
    GameFrame::MsgDispatcher::SendMessage("AddBuff", {Buff::BuffType::SellTime});
    // The message alone brings the lists up to date, with no recompute call in the test: 1 + 0.2 =
    // 1.2 for the running multiple, while the forever one leaves the temporary part out.
    GameFrame::MsgDispatcher::SendMessage("AddSalesPersonRequest", {0});
    ExpectAll(GlobaDataManager::StallMultiple, 1.2f);
    ExpectAll(GlobaDataManager::StallForeverMultiple, 1.0f);
}

TEST_F(MultiplierTest, CarSetRateMultipliesOnlyTheRunningMultiple) {
    // One set of two cars owned from the start, with rate 3.
    const json sets = json::array({{{"id", 1}, {"typePreId", 0}, {"typeRate", 3}, {"typeName", {{"key", "x"}}},
                                    {"carId", {101, 201}}, {"quality", 1}}});
    StartEconomy({{"CarFetterConfig", sets.dump()}});
    // Checked first, so a set that was not counted as owned can be told from a rate that was not
    // applied.
    EXPECT_EQ(CarTypeControl::I().carTypeRate(), 3);
    ExpectAll(GlobaDataManager::StallMultiple, 3.0f);
    ExpectAll(GlobaDataManager::StallForeverMultiple, 1.0f);
}

// The row with the highest id not above the stall's level applies, and its step s for that stall
// gives 0.5 to the power s; steps of lower rows are not added. Stalls 2 and 3 are both at level
// 30, but their steps are 2 and 3, giving 0.25 and 0.125. Level 9 is below the first row and keeps
// 1, and level 100 uses row 60.
TEST_F(MultiplierTest, SpeedUpTiersHalveTheProductionTimePerStep) {
    const json rows = json::array({{{"id", 10}, {"type", {1, 1, 1, 1, 1, 1, 1, 1, 1}}},
                                   {{"id", 30}, {"type", {2, 2, 3, 2, 2, 2, 2, 2, 2}}},
                                   {{"id", 60}, {"type", {3, 3, 4, 3, 3, 3, 3, 3, 3}}}});
    levels = {1, 30, 30, 100, 9, 10, 29, 60, 59};
    StartEconomy({{"SpeedUpConfig", rows.dump()}});
    const std::vector<float> expected = {1.0f, 0.25f, 0.125f, 0.125f, 1.0f, 0.5f, 0.5f, 0.125f, 0.25f};
    for (int32_t id = 1; id <= 9; ++id) {
        EXPECT_FLOAT_EQ(GlobaDataManager::GetWorkTimeMultiple(id), expected[static_cast<size_t>(id - 1)]) << id;
    }
}

// Stock times rate gives the multiple: 100000 x 0.25 = 25000. With no stock the product would be
// 0, so the floor of 100, which stands for 1.00, applies.
TEST_F(MultiplierTest, StockTermFloorAndStockRate) {
    StartEconomy();
    // StockRate 2500 and no stock research: 0.25; zero stock still earns 1.00.
    EXPECT_EQ(GlobaDataManager::GetStallMultiple(1, false), BigInteger(100));
    EXPECT_FLOAT_EQ(GlobaDataManager::StockMultiple, 0.25f);
    Player().AddVirtualCurrency(VirtualCurrency::Stock, BigInteger(100000), 0, false);
    EXPECT_EQ(GlobaDataManager::GetStallMultiple(1, false), BigInteger(25000));
    EXPECT_FLOAT_EQ(GlobaDataManager::StockMultiple, 0.25f);
    // Batch rate: stall multiple x quality rate (quality 1: 10000 per ten thousand, x1) x level.
    levels[0] = 3;
    EXPECT_EQ(GlobaDataManager::GetStallOnceProfitRate(1, false), BigInteger(25000) * BigInteger(3));
    // With the hook emptied there is no stall record, and the profit rate is zero rather than the
    // last known 75000.
    EconomyWorld::stallRecord = {};
    EXPECT_TRUE(GlobaDataManager::GetStallOnceProfitRate(1, false).IsZero());
}

TEST_F(MultiplierTest, StallIdsOutsideTheListsGiveTheNeutralValueWithALogLine) {
    StartEconomy();
    struct Case {
        int32_t stallId;
        const char* line;
    };
    for (const Case& c : std::vector<Case>{{10, "[9]:索引大于StallMultiple集合[9]"}, {0, "[-1]:索引大于StallMultiple集合[9]"}}) {
        // A new capture for each case, so a line logged for one id cannot satisfy the check for
        // the next.
        LogCapture log;
        // The list index is the id minus one, so id 10 asks for [9] and id 0 for [-1]. The
        // fallback is a plain 1, not the 100 that the stock floor gives.
        EXPECT_EQ(GlobaDataManager::GetStallMultiple(c.stallId, false), BigInteger(1)) << c.stallId;
        EXPECT_TRUE(log.Contains(c.line)) << c.stallId;
    }
    LogCapture log;
    EXPECT_FLOAT_EQ(GlobaDataManager::GetWorkTimeMultiple(0), 1.0f);
    EXPECT_FLOAT_EQ(GlobaDataManager::GetLvCostMultiple(10), 1.0f);
    EXPECT_TRUE(log.Contains("[-1]:索引大于workTimeMultiple集合[9]"));
    EXPECT_TRUE(log.Contains("[9]:索引大于LvCostMultiple集合[9]"));
    EXPECT_FLOAT_EQ(GlobaDataManager::GetSaleRate(), 1.0f);
}

TEST_F(MultiplierTest, RefreshMessagesOfEachRecompute) {
    StartEconomy();
    // Counting starts after StartEconomy, so messages sent while starting are left out. A stall
    // recompute sends only the cache message, a work time recompute sends both, and a level cost
    // recompute leaves the cache count at 2.
    MessageCounter cache("Globa_RefreshStallAddUpCacheMoney");
    MessageCounter time("Globa_RefreshStallProductTime");
    GlobaDataManager::ReshStallMultiple();
    EXPECT_EQ(cache.count, 1);
    EXPECT_EQ(time.count, 0);
    GlobaDataManager::ReshWorkTimeMultiple();
    EXPECT_EQ(cache.count, 2);
    EXPECT_EQ(time.count, 1);
    GlobaDataManager::ReshLvCostMultiple();
    EXPECT_EQ(cache.count, 2);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
