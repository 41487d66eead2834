/*
 * Checks the order in which StackPool reuses elements, its counts and its answer to bad releases.
 * Elements are handed out as raw pointers, and the two callbacks run on Get and Release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/resources/pool/StackPool.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::LogLevel;

class StackPoolTest : public engine::testing::EngineTest {};

TEST_F(StackPoolTest, HandsOutTheLastReleasedElementAndCountsWhatItMade) {
    std::vector<std::string> calls;
    // The callbacks log the text an element holds at that moment. New elements are still empty,
    // giving "get ", while the reused one keeps its content and gives "get b".
    StackPool<std::string> pool([&](std::string& s) { calls.push_back("get " + s); },
                                [&](std::string& s) { calls.push_back("release " + s); });
    std::string* a = pool.Get();
    std::string* b = pool.Get();
    *a = "a";
    *b = "b";
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(pool.countActive(), 2);
    pool.Release(a);
    pool.Release(b);
    EXPECT_EQ(pool.countInactive(), 2);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(pool.countActive(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"get ", "get ", "release a", "release b", "get b"}));
}

TEST_F(StackPoolTest, ADoubleReleaseIsLoggedAndGoesOn) {
    StackPool<int> pool(nullptr, nullptr);
    int* element = pool.Get();
    pool.Release(element);
    pool.Release(element);
    EXPECT_EQ(
        log().CountContaining("Internal error. Trying to destroy object that is already released to pool."),
        1);
    // The repeated release is logged but still pushed, so one element counts as two idle entries.
    EXPECT_EQ(pool.countInactive(), 2);
}

TEST_F(StackPoolTest, ElementsFromElsewhereAreRefused) {
    StackPool<int> pool(nullptr, nullptr);
    int outsider = 3;
    pool.Release(&outsider);
    pool.Release(nullptr);
    EXPECT_EQ(pool.countInactive(), 0);
    // The foreign pointer and the null pointer each log one error.
    EXPECT_EQ(log().Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace GameFrame
