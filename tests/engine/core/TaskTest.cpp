#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class TaskTest : public engine::testing::EngineTest {};

Task<int> Ready(int v) { co_return v; }

TEST_F(TaskTest, CompletedAwaitContinuesAtOnce) {
    std::vector<int> seen;
    auto run = [&]() -> Task<> {
        int v = co_await Ready(4);
        seen.push_back(v);
    };
    Task<> t = run();
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(seen, std::vector<int>{4});
}

TEST_F(TaskTest, PendingAwaitResumesOnMainLoop) {
    TaskCompletionSource<std::string> tcs;
    std::vector<std::string> seen;
    auto run = [&]() -> Task<int> {
        std::string s = co_await tcs.GetTask();
        seen.push_back(s + "@" + std::to_string(Time::frameCount()));
        co_return static_cast<int>(s.size());
    };
    Task<int> t = run();
    EXPECT_FALSE(t.IsCompleted());
    EXPECT_TRUE(tcs.SetResult("done"));
    EXPECT_FALSE(tcs.SetResult("again"));
    EXPECT_TRUE(seen.empty());  // resumes during a frame, not inside SetResult
    StepFrames(1);
    EXPECT_EQ(seen, std::vector<std::string>{"done@1"});
    EXPECT_EQ(t.GetResult(), 4);
}

TEST_F(TaskTest, DelayWaitsScaledOrRealTime) {
    std::vector<std::string> seen;
    auto run = [&](float s, bool unscaled, std::string tag) -> Task<> {
        co_await Delay(s, unscaled);
        seen.push_back(tag + "@" + std::to_string(Time::frameCount()));
    };
    auto a = run(0.05f, false, "scaled");
    auto b = run(0.0f, true, "yield");
    StepFrames(5);
    EXPECT_EQ(seen, (std::vector<std::string>{"yield@1", "scaled@3"}));
}

TEST_F(TaskTest, ExceptionIsLoggedAndRethrownToAwaiter) {
    auto failing = []() -> Task<int> {
        co_await Yield();
        throw std::runtime_error("bad file");
    };
    bool caught = false;
    auto outer = [&]() -> Task<> {
        try {
            co_await failing();
        } catch (const std::runtime_error& e) {
            caught = std::string(e.what()) == "bad file";
        }
    };
    auto t = outer();
    StepFrames(2);
    EXPECT_TRUE(caught);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "bad file"));
}

TEST_F(TaskTest, FramesStillWaitingAreFreedAtShutdown) {
    TaskCompletionSource<> never;
    auto run = [&]() -> Task<> { co_await never.GetTask(); };
    auto t = run();
    EXPECT_EQ(detail::SuspendedTaskFrameCount(), 1);
    RestartEngine();
    EXPECT_EQ(detail::SuspendedTaskFrameCount(), 0);
    // Completing later must not touch the destroyed frame.
    never.SetResult();
    StepFrames(1);
}

TEST_F(TaskTest, AsyncOperationAwaitableFromTaskAndRoutine) {
    auto op = std::make_shared<AsyncOperation>();
    std::vector<std::string> seen;
    auto run = [&]() -> Task<> {
        co_await Await(op);
        seen.push_back("task");
    };
    auto t = run();
    struct Host : Behaviour {};
    auto host = GameObject::Create("H")->AddComponent<Host>();
    auto routine = [&]() -> Routine {
        co_await op;
        seen.push_back("routine");
    };
    host->StartCoroutine(routine());
    StepFrames(1);
    EXPECT_TRUE(seen.empty());
    op->Complete();
    StepFrames(1);
    EXPECT_THAT(seen, ::testing::UnorderedElementsAre("task", "routine"));
}

TEST_F(TaskTest, RoutineCanAwaitTask) {
    TaskCompletionSource<int> tcs;
    int got = 0;
    struct Host : Behaviour {};
    auto host = GameObject::Create("H")->AddComponent<Host>();
    auto routine = [&]() -> Routine { got = co_await tcs.GetTask(); };
    host->StartCoroutine(routine());
    StepFrames(2);
    tcs.SetResult(9);
    StepFrames(1);
    EXPECT_EQ(got, 9);
}

TEST_F(TaskTest, WhenAllWaitsForEvery) {
    TaskCompletionSource<> a, b;
    bool done = false;
    auto run = [&]() -> Task<> {
        // g++ 12 cannot take a braced list inside co_await: build the list first.
        std::vector<Task<>> both{a.GetTask(), b.GetTask()};
        co_await WhenAll(std::move(both));
        done = true;
    };
    auto t = run();
    a.SetResult();
    StepFrames(1);
    EXPECT_FALSE(done);
    b.SetResult();
    StepFrames(1);
    EXPECT_TRUE(done);
}

}  // namespace
