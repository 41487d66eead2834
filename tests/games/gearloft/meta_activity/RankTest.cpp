/*
 * Checks the ranking board: how its computer players are made, how they grow with the hours, and
 * how the player's place maps to a bucket. The board is created by OnInit on top of a started
 * game, and CalcueHour then turns clock time into whole hours of growth. The growth rows and the
 * lists are tested by calling the control directly with a set hour or a made-up ranking.
 */
#include <cmath>

#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/meta/rank/RankListControl.h"
#include "games/gearloft/world/travel/LocalClock.h"
#include "tests/games/gearloft/meta_activity/ActivityTest.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::BigInteger;

class RankTest : public ActivityTest {
protected:
    void StartRank() {
        StartActivities();
        RankListControl::I().OnInit();
    }
    static RankListManager& Mgr() { return *RankListControl::I().rankListMgr; }
    static std::string Rows(const std::string& table, std::initializer_list<std::pair<int, int>> rows) {
        std::string text = "[";
        for (const auto& [hour, bound] : rows) {
            if (text.size() > 1) text += ",";
            text += "{\"hour\":" + std::to_string(hour) + ",\"bound\":[" + std::to_string(bound) + "]}";
        }
        (void)table;
        return text + "]";
    }
};

TEST_F(RankTest, NewBoardMakesOnePlayerPerNameWithRatesFromTheFirstGrowthRow) {
    StartRank();
    const auto& players = Mgr().data.aIDatas;
    EXPECT_EQ(players.size(), 110u);
    EXPECT_EQ(Mgr().data.HourFirst, LocalClock::NowSeconds());
    // Column 0 for the first player: 9.0 gold, 7.0 stock, 40 cars, within the 20 % spread.
    const AIData& first = players.front();
    // The spread is recovered by dividing by the column's base rate; the small margins allow for
    // float rounding.
    const float factor = first.goldPowRate / 9.0f;
    EXPECT_GE(factor, 0.8f - 1e-5f);
    EXPECT_LE(factor, 1.2f + 1e-5f);
    // One factor applies to the three rates of a player: 1.1 would give 9.9 gold, 7.7 stock and 44
    // cars.
    EXPECT_NEAR(first.stockPowRate, 7.0f * factor, 1e-4f);
    EXPECT_NEAR(first.carPowRate, 40.0f * factor, 1e-3f);
    EXPECT_EQ(Mgr().AIGoldBase, BigInteger(1000000));
    // A second start keeps the board.
    const std::string name = players[5].name;
    // The list reference above was taken before this restart, so the checks below go through Mgr()
    // again and compare with the copied name.
    RestartActivities();
    RankListControl::I().OnInit();
    EXPECT_EQ(Mgr().data.aIDatas.size(), 110u);
    EXPECT_EQ(Mgr().data.aIDatas[5].name, name);
}

TEST_F(RankTest, HoursSplitOverTheGrowthRowsByTheirThresholds) {
    StartRank();
    auto table = ConfigMgr::Instance().dicRankGold;
    // Rows at 0, 24, 72 and 168: the hours go to the rows at 0, 24 and 72 by the thresholds the
    // walk passes, and all of them to the row at 168 once the clock is past it.
    struct Case {
        // The clock before the growth and the hours to hand out; expected pairs a row's threshold
        // with the hours it gets. No hours must give no entry at all, not a row with 0.
        int before, add;
        std::vector<std::pair<int, int>> expected;
    } cases[] = {{0, 10, {{0, 10}}}, {10, 20, {{24, 20}}}, {0, 30, {{24, 30}}}, {0, 23, {{24, 24}}},
                 {50, 30, {{72, 30}}}, {200, 5, {{168, 5}}}, {0, 0, {}}};
    for (const Case& c : cases) {
        // The function expects the clock to have been moved already. With 50 and 30 it reads 80,
        // which is past 72 but short of 168, so the 30 hours go to the row at 72.
        Mgr().data.Hour = c.before + c.add;
        auto shares = RankListControl::I().GetRankAddNumberDic(c.add, table);
        std::vector<std::pair<int, int>> got;
        for (const auto& [row, hours] : shares) got.emplace_back(row->hour, hours);
        SCOPED_TRACE(std::to_string(c.before) + "+" + std::to_string(c.add));
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(RankTest, ListsHoldEveryPlayerAndThePlayerHighestFirst) {
    StartRank();
    auto gold = RankListControl::I().GetGoldRank(0);
    // 100 positions, the player, and five positions below the hundredth.
    ASSERT_EQ(gold.size(), 106u);
    // Equal neighbours are allowed, since two players may hold the same amount.
    for (size_t i = 1; i < gold.size(); ++i) EXPECT_GE(gold[i - 1], gold[i]);
    // The list carries bare amounts without names, so the player is found by value.
    EXPECT_NE(std::find(gold.begin(), gold.end(), Player().glods()), gold.end());
    // The players are ordered by the rate the list used.
    EXPECT_GE(Mgr().GetBoundPow(0, BoundType::Gold), Mgr().GetBoundPow(1, BoundType::Gold));
    auto cars = RankListControl::I().GetCarRank(0);
    // However fast a player grows, the count cannot pass the number of configured car types.
    for (int32_t n : cars) EXPECT_LE(n, static_cast<int32_t>(ConfigMgr::Instance().dicCarType.size()));
}

TEST_F(RankTest, HourlyGrowthRunsOncePerWholeHourAndNotWhenTheClockGoesBack) {
    StartRank();
    auto& ctrl = RankListControl::I();
    // One second short of an hour must not count; the next second completes it, and the repeated
    // call then adds nothing.
    MoveClock(3599);
    ctrl.CalcueHour();
    EXPECT_EQ(Mgr().data.Hour, 0);
    MoveClock(1);
    ctrl.CalcueHour();
    ctrl.CalcueHour();
    EXPECT_EQ(Mgr().data.Hour, 1);
    // The clock now stands four hours before the board's start. The hour count is kept, not
    // lowered, and the negative offset shows that the step back was noticed.
    MoveClock(-5 * 3600);
    ctrl.CalcueHour();
    EXPECT_EQ(Mgr().data.Hour, 1);
    EXPECT_LT(ctrl.hourOffect, 0);
    // The moves add up to 1 - 5 + 15 = 11 hours since the start. The expected 11 shows that hours
    // are measured from the board's first hour, so the five regained ones are not paid twice.
    MoveClock(5 * 3600 + 10 * 3600);
    ctrl.CalcueHour();
    EXPECT_EQ(Mgr().data.Hour, 11);
}

TEST_F(RankTest, RankBucketsAndTheFixedMapping) {
    StartRank();
    auto& ctrl = RankListControl::I();
    EXPECT_EQ(ctrl.GetRankMap(2001), 11);
    // Both 0 and 5000 give 0, so the result alone does not tell which was passed.
    EXPECT_EQ(ctrl.GetRankMap(0), 0);
    EXPECT_EQ(ctrl.GetRankMap(5), 2);
    EXPECT_EQ(ctrl.GetRankMap(5000), 0);
    EXPECT_EQ(ctrl.lastHundredRankMappingIndexList, (std::vector<int32_t>{100, 150, 200, 300, 500, 1000}));
    // A player below the hundredth place: a + 1 unless the entry below has the same value.
    std::vector<int32_t> ranked(105);
    for (int i = 0; i < 105; ++i) ranked[static_cast<size_t>(i)] = 1000 - i;
    // Places the value 5 at index 100, just below the first hundred, with a different value after
    // it: 100 + 1 = 101 is what gets mapped.
    ranked[100] = 5;
    ranked[101] = 4;
    EXPECT_EQ(ctrl.GetMapping(ranked, 5), ctrl.GetRankMap(101));
    // With a tie at 100 and 101 the place moves on to 150, the next entry of the index list after
    // 100.
    ranked[101] = 5;
    EXPECT_EQ(ctrl.GetMapping(ranked, 5), ctrl.GetRankMap(150));
    // Within the first hundred the index itself is mapped, so the top value gives 0, not 1.
    EXPECT_EQ(ctrl.GetMapping(ranked, 1000), ctrl.GetRankMap(0));
}

}  // namespace
}  // namespace Proj_Gearloft::testing
