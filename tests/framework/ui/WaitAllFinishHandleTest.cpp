/*
 * Checks a counter that calls back when its count meets a target, and a holder that gives one
 * shared instance per type. The counter tests share a fixture callback that only raises `calls`,
 * so each expectation reads as how often the target has been met so far. The holder's state
 * outlives a single test, so its test resets it both before and after use.
 */
#include "framework/ui/WaitAllFinishHandle.h"

#include <gtest/gtest.h>

#include "framework/kernel/log/CLog.h"
#include "framework/ui/HintPointSingle.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

class WaitAllFinishHandleTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CLog::ResetForTests();
    }
    int calls = 0;
    engine::Action<> count = [this] { ++calls; };
};

TEST_F(WaitAllFinishHandleTest, CallsBackOnlyWhenTheCountReachesTheTarget) {
    WaitAllFinishHandle wait(count, 3, 0);
    wait.UpdateNum();
    wait.UpdateNum();
    EXPECT_EQ(calls, 0);
    wait.UpdateNum();
    EXPECT_EQ(calls, 1);
    // A fourth step moves the count past 3 without a second call: the callback fires on meeting
    // the target, not on every step beyond it.
    wait.UpdateNum();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(wait.CurrentNum, 4);
}

TEST_F(WaitAllFinishHandleTest, NewTargetKeepsTheCountAndMayCallAtOnce) {
    WaitAllFinishHandle done(count, 4, 0);
    done.ResetTargetAndCurrent(0, 0);
    EXPECT_EQ(calls, 1);

    WaitAllFinishHandle partway(count, 9, 3);
    // A first argument of 0 leaves the count at 3, so target 5 is two steps away.
    partway.ResetTargetAndCurrent(0, 5);
    EXPECT_EQ(partway.CurrentNum, 3);
    EXPECT_EQ(partway.TargetNum, 5);
    partway.UpdateNum();
    EXPECT_EQ(calls, 1);
    partway.UpdateNum();
    EXPECT_EQ(calls, 2);

    // Setting the count back to 4 is silent, and meeting 5 again calls again, so one handle can
    // fire more than once.
    partway.ResetCurrent(4);
    EXPECT_EQ(calls, 2);
    partway.UpdateNum();
    EXPECT_EQ(calls, 3);
}

TEST_F(WaitAllFinishHandleTest, WithoutACallbackEveryStepIsLogged) {
    WaitAllFinishHandle wait({}, 1, 0);
    wait.UpdateNum();
    wait.ResetTargetAndCurrent(0, 1);
    EXPECT_EQ(wait.CurrentNum, 1);
    EXPECT_TRUE(log().Contains("回调为null"));
}

struct Hints {
    int shown = 0;
};

TEST(HintPointSingle, GivesOneInstancePerType) {
    HintPointSingle<Hints>::ResetForTests();
    HintPointSingle<Hints>::I().shown = 3;
    EXPECT_EQ(&HintPointSingle<Hints>::I(), &HintPointSingle<Hints>::I());
    EXPECT_EQ(HintPointSingle<Hints>::I().shown, 3);
    EXPECT_NE(static_cast<void*>(&HintPointSingle<Hints>::I()), static_cast<void*>(&HintPointSingle<std::string>::I()));
    HintPointSingle<Hints>::ResetForTests();
    EXPECT_EQ(HintPointSingle<Hints>::I().shown, 0);
    HintPointSingle<Hints>::ResetForTests();
    HintPointSingle<std::string>::ResetForTests();
}

}  // namespace
}  // namespace GameFrame
