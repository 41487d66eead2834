/*
 * Checks RandomHelper's draws from ranges, lists, enums and weighted items, and what it logs or
 * returns on bad input. The helper draws from one shared, fixed-seed sequence, so the fixture
 * restarts it around each test and the statistical checks see the same draws on every run. Tests
 * of randomness repeat a call many times and gather the results in sets or maps, which show
 * whether each outcome occurs. Refused input is checked through the return value and the engine
 * log together.
 */
#include "framework/kernel/numbers/RandomHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/AdvertEntity.h"
#include "framework/kernel/numbers/DotNetRandom.h"
#include "tests/support/EngineTest.h"

namespace RandomHelperTestTypes {
enum class Fruit { Apple, Pear, Plum };
REFLECT_ENUM(Fruit, "Tests.Fruit", Apple, Pear, Plum)
}  // namespace RandomHelperTestTypes

namespace GameFrame {
namespace {

using engine::LogLevel;
using RandomHelperTestTypes::Fruit;

class RandomHelperTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RandomHelper::Reset();
        CLog::ResetForTests();
    }
    void TearDown() override {
        RandomHelper::Reset();
        EngineTest::TearDown();
    }
};

// The weight comes from RandomObject; the name lets a test tell which item was picked.
struct Reward : RandomObject {
    std::string name;
};

Reward MakeReward(const char* name, int32_t weight) {
    Reward r;
    r.name = name;
    r.Weight = weight;
    return r;
}

TEST_F(RandomHelperTest, DrawsFollowTheEnginesFixedSeed) {
    // Random includes its upper end while Next excludes it, so Random(0, 1000) has to match
    // Next(0, 1001) draw for draw.
    DotNetRandom expected(static_cast<int32_t>(kSeed));
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(RandomHelper::Random(0, 1000), expected.Next(0, 1001));
    }
    // Twenty draws have been used by now, so a match with a fresh generator proves that Reset goes
    // back to the start of the sequence.
    RandomHelper::Reset();
    DotNetRandom again(static_cast<int32_t>(kSeed));
    EXPECT_EQ(RandomHelper::Random(0, 1000), again.Next(0, 1001));
}

TEST_F(RandomHelperTest, RandomIncludesBothEnds) {
    std::set<int32_t> seen;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(RandomHelper::Random(3, 3), 3);
        const int32_t v = RandomHelper::Random(-1, 1);
        EXPECT_GE(v, -1);
        EXPECT_LE(v, 1);
        seen.insert(v);
    }
    // With 200 draws over three values, a missing end means the bound is wrong, not bad luck.
    EXPECT_EQ(seen, (std::set<int32_t>{-1, 0, 1}));
}

TEST_F(RandomHelperTest, RandomReachesTheLargestIntWithoutOverflow) {
    constexpr int32_t top = std::numeric_limits<int32_t>::max();
    std::set<int32_t> seen;
    // The exclusive bound is top + 1 here, which does not fit an int32, so it must be formed in 64
    // bits before it reaches the generator.
    for (int i = 0; i < 100; ++i) seen.insert(RandomHelper::Random(top - 1, top));
    EXPECT_EQ(seen, (std::set<int32_t>{top - 1, top}));
    // Every int32 is a valid result for the full range, so only the absence of an error can be
    // checked.
    const int32_t wide = RandomHelper::Random(std::numeric_limits<int32_t>::min(), top);
    (void)wide;
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(RandomHelperTest, RandomWithMaxBelowMinLogsAndGivesMin) {
    // Reversed bounds are not swapped: the first argument comes back and an error is logged.
    EXPECT_EQ(RandomHelper::Random(5, 2), 5);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "RandomHelper.Random"));
}

TEST_F(RandomHelperTest, RandomOfAnIntArrayUsesItsFirstTwoElements) {
    // A single element is returned as it is. With more, the first two are an inclusive range, so
    // {2, 5, 100} gives 2 to 5 and 100 plays no part.
    const int32_t one[] = {7};
    const int32_t three[] = {2, 5, 100};
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(RandomHelper::Random(std::span<const int32_t>(one)), 7);
        const int32_t v = RandomHelper::Random(std::span<const int32_t>(three));
        EXPECT_GE(v, 2);
        EXPECT_LE(v, 5);
    }
    EXPECT_EQ(RandomHelper::Random(std::span<const int32_t>()), 0);
    // The single error belongs to the empty span, so the 200 calls in the loop must have logged
    // nothing.
    EXPECT_EQ(log().Count(LogLevel::Error), 1);
}

TEST_F(RandomHelperTest, RandomPercentAtTheLimits) {
    // One draw could hide a wrong comparison at a boundary, so each limit is tried 200 times;
    // values outside 0 to 100 behave like the nearer limit.
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(RandomHelper::RandomPercent(0));
        EXPECT_FALSE(RandomHelper::RandomPercent(-5));
        EXPECT_TRUE(RandomHelper::RandomPercent(100));
        EXPECT_TRUE(RandomHelper::RandomPercent(150));
    }
}

TEST_F(RandomHelperTest, RandomOfAListPicksEveryElement) {
    const std::vector<std::string> list = {"a", "b", "c"};
    // A vector of ints is a list to pick from, not a range as an int span is: only 10 and 20 may
    // turn up, never 15.
    const std::vector<int32_t> ints = {10, 20};
    const double array[] = {0.5, 1.5};
    std::set<std::string> seen;
    std::set<int32_t> seenInts;
    std::set<double> seenDoubles;
    for (int i = 0; i < 200; ++i) {
        seen.insert(RandomHelper::Random(list));
        seenInts.insert(RandomHelper::Random(ints));
        seenDoubles.insert(RandomHelper::Random(std::span<const double>(array)));
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seenInts, (std::set<int32_t>{10, 20}));
    EXPECT_EQ(seenDoubles.size(), 2u);
}

TEST_F(RandomHelperTest, RandomOfAnEmptyListLogsAndGivesTheDefault) {
    // There is no element to return, so the caller gets a default-constructed one and has to rely
    // on the log to notice.
    EXPECT_EQ(RandomHelper::Random(std::vector<std::string>{}), "");
    EXPECT_EQ(log().Count(LogLevel::Error), 1);
}

TEST_F(RandomHelperTest, RandomEnumPicksEachDeclaredMember) {
    std::set<Fruit> seen;
    for (int i = 0; i < 200; ++i) seen.insert(RandomHelper::RandomEnum<Fruit>());
    EXPECT_EQ(seen, (std::set<Fruit>{Fruit::Apple, Fruit::Pear, Fruit::Plum}));
}

TEST_F(RandomHelperTest, GetRandomWeightRefusesBadCountsAndReturnsAFullListAsIs) {
    const std::vector<Reward> items = {MakeReward("a", 5), MakeReward("b", 0), MakeReward("c", 1)};
    // Zero, negative and too large counts give no value at all, which a caller can tell apart from
    // an empty result.
    EXPECT_FALSE(RandomHelper::GetRandomWeight(items, 0).has_value());
    EXPECT_FALSE(RandomHelper::GetRandomWeight(items, -1).has_value());
    EXPECT_FALSE(RandomHelper::GetRandomWeight(items, 4).has_value());
    // Taking all three items leaves nothing to choose, so they come back in input order. Sorting
    // by weight would put c before b, and dropping zero weights would lose b.
    const auto all = RandomHelper::GetRandomWeight(items, 3);
    ASSERT_TRUE(all.has_value());
    ASSERT_EQ(all->size(), 3u);
    EXPECT_EQ((*all)[0].name, "a");
    EXPECT_EQ((*all)[1].name, "b");
    EXPECT_EQ((*all)[2].name, "c");
}

TEST_F(RandomHelperTest, GetRandomWeightFavoursHeavyItems) {
    const std::vector<Reward> items = {MakeReward("light1", 0), MakeReward("light2", 0), MakeReward("heavy", 1000)};
    int heavy = 0;
    for (int i = 0; i < 200; ++i) {
        const auto picked = RandomHelper::GetRandomWeight(items, 1);
        ASSERT_TRUE(picked.has_value());
        ASSERT_EQ(picked->size(), 1u);
        if ((*picked)[0].name == "heavy") ++heavy;
    }
    // Two light picks in 200 are tolerated, so the test does not claim that weight 0 rules an item
    // out.
    EXPECT_GE(heavy, 198);
}

TEST_F(RandomHelperTest, GetRandomWeightOfEqualWeightsGivesDistinctItemsOfEveryKind) {
    // The items are shared pointers here rather than values, and all keep the same default weight.
    std::vector<std::shared_ptr<AdvertEntity>> items;
    for (int i = 0; i < 4; ++i) {
        auto entity = std::make_shared<AdvertEntity>();
        entity->index = i;
        items.push_back(entity);
    }
    std::map<int32_t, int> firsts;
    for (int round = 0; round < 400; ++round) {
        const auto picked = RandomHelper::GetRandomWeight(items, 2);
        ASSERT_TRUE(picked.has_value());
        ASSERT_EQ(picked->size(), 2u);
        // This compares pointers, so it fails if one object is picked twice in a round.
        EXPECT_NE((*picked)[0], (*picked)[1]);
        ++firsts[(*picked)[0]->index];
    }
    ASSERT_EQ(firsts.size(), 4u);
    // Four equal items over 400 rounds come first about 100 times each, with a standard deviation
    // near 9, so a count of 50 or less means a real bias.
    for (const auto& [index, count] : firsts) EXPECT_GT(count, 50) << index;
}

TEST_F(RandomHelperTest, RandomGetNumDrawsDistinctElementsAndLeavesTheListAlone) {
    const std::vector<std::string> items = {"a", "b", "c"};
    // The list must be unchanged for both values of the flag, so passing false does not allow the
    // helper to use up the caller's elements.
    for (bool copy : {true, false}) {
        SCOPED_TRACE(copy);
        std::vector<std::string> list = items;
        // Asking for 5 of 3 elements gives all 3 instead of failing; they come in random order,
        // hence the sort before comparing.
        std::vector<std::string> all = RandomHelper::RandomGetNum(list, 5, copy);
        EXPECT_EQ(list, items);
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, items);
        const std::vector<std::string> two = RandomHelper::RandomGetNum(list, 2, copy);
        ASSERT_EQ(two.size(), 2u);
        EXPECT_NE(two[0], two[1]);
        EXPECT_EQ(list, items);
    }
    EXPECT_TRUE(RandomHelper::RandomGetNum(items, 0).empty());
    EXPECT_TRUE(RandomHelper::RandomGetNum(std::vector<int>{}, 3).empty());
}

TEST_F(RandomHelperTest, RandomsDrawsDistinctNumbersOrLogsWhy) {
    struct Case {
        int32_t count, min, max;
        const char* logged;
    };
    // The range size is max - min, as max is excluded: 5 to 7 holds 2 numbers, too few for 3. The
    // count is compared first, so {1, 7, 5} reports 1 > -2 although its range is also reversed.
    // Only a count such as -3, which is not above -2, gets as far as the reversed-range message.
    const Case refused[] = {
        {3, 5, 7, "随机次数[3]大于区间值[2]"},
        {1, 7, 5, "随机次数[1]大于区间值[-2]"},
        {-3, 7, 5, "随机区间值错误[5]小于[7]"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.logged);
        // Each case counts its own message, so the messages of the case before must go.
        log().Clear();
        EXPECT_FALSE(RandomHelper::Randoms(c.count, c.min, c.max).has_value());
        EXPECT_EQ(log().CountContaining(c.logged), 1);
    }
    std::set<std::vector<int32_t>> orders;
    for (int i = 0; i < 50; ++i) {
        // Two distinct numbers from 5 to 7 can only be 5 and 6. The unsorted result is kept as
        // well, to show that both orders occur.
        const auto drawn = RandomHelper::Randoms(2, 5, 7);
        ASSERT_TRUE(drawn.has_value());
        std::vector<int32_t> sorted = *drawn;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int32_t>{5, 6}));
        orders.insert(*drawn);
    }
    EXPECT_EQ(orders.size(), 2u);
    // Drawing nothing is a success with an empty list, unlike the refused cases, which have no
    // value.
    const auto none = RandomHelper::Randoms(0, 5, 7);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
}

TEST_F(RandomHelperTest, ShuffleIsUniformOverEveryOrder) {
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 6000; ++i) {
        // The list starts in the same order each round, so the counts measure one shuffle and not
        // the sum of many.
        std::vector<int> list = {0, 1, 2};
        RandomHelper::Shuffle(list);
        ++counts[list];
    }
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        // Six orders over 6000 rounds average 1000 each with a standard deviation near 29, so the
        // limits lie about five deviations away.
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

TEST_F(RandomHelperTest, ShuffleMovesShortListsToo) {
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i) {
        // Two elements are the shortest list that can change, and both orders must occur; lists of
        // one or none must pass through untouched.
        std::vector<int> list = {1, 2};
        RandomHelper::Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 2u);
    std::vector<int> one = {9};
    std::vector<int> empty;
    RandomHelper::Shuffle(one);
    RandomHelper::Shuffle(empty);
    EXPECT_EQ(one, std::vector<int>{9});
    EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace GameFrame
