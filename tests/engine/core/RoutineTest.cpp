/*
 * Checks when coroutines started on a behaviour run, resume and end. Each routine body calls Mark,
 * which stores a tag with the current frame number, and the tests compare the resulting trace with
 * the exact frames expected. StartCoroutine runs a body up to its first real wait, and the later
 * parts run as StepFrames advances the engine. A routine is tied to its host's object, so
 * deactivating or destroying that object ends it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Host : public Behaviour {};

class RoutineTest : public engine::testing::EngineTest {
public:
    Ref<Host> host;
    std::vector<std::string> trace;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    // Tags look like "b@1": the name, then the frame in which the step ran.
    void Mark(const std::string& s) { trace.push_back(s + "@" + std::to_string(Time::frameCount())); }
};

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
    auto body = [this]() -> Routine {
        Mark("a");
        co_await nullptr;
        Mark("b");
    };
    // Runs up to the first co_await before returning, hence frame 0; a null await resumes in the
    // next frame.
    host->StartCoroutine(body());
    EXPECT_EQ(trace, (std::vector<std::string>{"a@0"}));
    StepFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a@0", "b@1"}));
}

TEST_F(RoutineTest, WaitKindsResumeAtTheirFrame) {
    struct Case {
        const char* name;
        std::function<Routine(RoutineTest*)> body;
        std::vector<std::string> expected;
    };
    std::vector<Case> cases = {
        {"frames", [](RoutineTest* t) -> Routine { co_await WaitFrames{3}; t->Mark("x"); }, {"x@3"}},
        // 0.1 s at 60 fps: time passes 0.1 at frame 6 (6/60 = 0.1).
        {"seconds", [](RoutineTest* t) -> Routine { co_await WaitForSeconds{0.1f}; t->Mark("x"); }, {"x@6"}},
        {"zero seconds waits a frame",
         [](RoutineTest* t) -> Routine { co_await WaitForSeconds{0.0f}; t->Mark("x"); }, {"x@1"}},
        {"true condition continues at once",
         [](RoutineTest* t) -> Routine { co_await WaitUntil{[] { return true; }}; t->Mark("x"); }, {"x@0"}},
        {"condition polled each frame",
         [](RoutineTest* t) -> Routine { co_await WaitUntil{[] { return Time::frameCount() >= 4; }}; t->Mark("x"); },
         {"x@4"}},
        {"end of frame is the same frame",
         [](RoutineTest* t) -> Routine {
             // Moves the routine into frame 1 first; the end-of-frame wait then resumes within
             // that same frame.
             co_await nullptr;
             co_await WaitForEndOfFrame{};
             t->Mark("x");
         },
         {"x@1"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarting puts the frame count back to 0, which the expected tags rely on. The host has
        // to be created again afterwards, as it belonged to the engine that was shut down.
        RestartEngine();
        host = GameObject::Create("Host")->AddComponent<Host>();
        trace.clear();
        host->StartCoroutine(c.body(this));
        StepFrames(10);
        EXPECT_EQ(trace, c.expected);
    }
}

TEST_F(RoutineTest, WaitOnAnotherRoutineResumesNextFrame) {
    auto child = [this]() -> Routine {
        Mark("child");
        co_return;
    };
    auto parent = [this, child]() -> Routine {
        // The child runs and finishes during the start call, yet the parent still goes on only in
        // the next frame.
        co_await child();
        Mark("parent");
    };
    host->StartCoroutine(parent());
    EXPECT_EQ(trace, (std::vector<std::string>{"child@0"}));
    StepFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"child@0", "parent@1"}));
}

TEST_F(RoutineTest, WaitOnCoroutineHandle) {
    auto slow = [this]() -> Routine {
        co_await WaitFrames{2};
        Mark("slow");
    };
    Coroutine c = host->StartCoroutine(slow());
    auto waiter = [this, c]() -> Routine {
        co_await c;
        Mark("waiter");
    };
    host->StartCoroutine(waiter());
    StepFrames(5);
    // The waiter began waiting in frame 0, so the frame the other ends in is soon enough.
    EXPECT_EQ(trace, (std::vector<std::string>{"slow@2", "waiter@2"}));
}

TEST_F(RoutineTest, StopsByHandleNameAndAll) {
    // The tag is taken by value and so lives in each routine's own frame, which lets one lambda
    // serve three routines.
    auto loop = [this](std::string tag) -> Routine {
        for (;;) {
            co_await nullptr;
            Mark(tag);
        }
    };
    Coroutine a = host->StartCoroutine(loop("a"));
    host->StartCoroutine("named", loop("n"));
    host->StartCoroutine(loop("z"));
    StepFrames(1);
    host->StopCoroutine(a);
    host->StopCoroutine("named");
    StepFrames(1);
    // Only z is left in frame 2; the other two were stopped by handle and by name.
    EXPECT_EQ(trace, (std::vector<std::string>{"a@1", "n@1", "z@1", "z@2"}));
    host->StopAllCoroutines();
    StepFrames(1);
    EXPECT_EQ(trace.size(), 4u);
    EXPECT_EQ(engine().routineCount(), 0);
}

TEST_F(RoutineTest, RoutineEndsWithItsHost) {
    auto loop = [this]() -> Routine {
        for (;;) {
            co_await nullptr;
            Mark("tick");
        }
    };
    host->StartCoroutine(loop());
    StepFrames(1);
    host->gameObject()->SetActive(false);
    StepFrames(1);
    // Reactivating the object does not revive the routine, so the trace keeps its single tick.
    host->gameObject()->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"tick@1"}));

    host->StartCoroutine(loop());
    Object::Destroy(host->gameObject());
    StepFrames(3);
    EXPECT_EQ(engine().routineCount(), 0);
}

TEST_F(RoutineTest, DisablingOnlyTheComponentKeepsRoutines) {
    auto loop = [this]() -> Routine {
        for (;;) {
            co_await nullptr;
            Mark("tick");
        }
    };
    host->StartCoroutine(loop());
    // Disabling the component, unlike deactivating its object, leaves the routine ticking in both
    // frames.
    host->SetEnabled(false);
    StepFrames(2);
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(RoutineTest, RoutineThatDestroysItsHostStopsAfterTheStep) {
    auto body = [this]() -> Routine {
        co_await nullptr;
        // The current step runs on to its next co_await although the host is gone; the routine is
        // then not resumed. Mark stays usable because `this` is the test fixture, not the host.
        Object::DestroyImmediate(host->gameObject());
        Mark("after destroy");
        co_await nullptr;
        Mark("never");
    };
    host->StartCoroutine(body());
    StepFrames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"after destroy@1"}));
}

TEST_F(RoutineTest, ExceptionEndsRoutineWithErrorLog) {
    auto body = [this]() -> Routine {
        co_await nullptr;
        throw std::runtime_error("boom");
        Mark("never");
    };
    // The name given here appears in the error log next to the exception's message.
    host->StartCoroutine("Exploding", body());
    StepFrames(2);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "boom"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Exploding"));
    EXPECT_EQ(engine().routineCount(), 0);
}

TEST_F(RoutineTest, InactiveHostRefusesToStart) {
    host->gameObject()->SetActive(false);
    auto body = [this]() -> Routine {
        Mark("ran");
        co_return;
    };
    Coroutine c = host->StartCoroutine(body());
    // A refused start gives an invalid handle, and not even the first step of the body runs.
    EXPECT_FALSE(c.IsValid());
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "inactive"));
}

TEST_F(RoutineTest, TimeScaleZeroPausesScaledWaitsOnly) {
    Time::SetTimeScale(0.0f);
    // Coroutine lambdas must outlive their routines: keep them in locals.
    auto scaled = [this]() -> Routine {
        co_await WaitForSeconds{0.05f};
        Mark("scaled");
    };
    auto real = [this]() -> Routine {
        co_await WaitForSecondsRealtime{0.05f};
        Mark("real");
    };
    host->StartCoroutine(scaled());
    host->StartCoroutine(real());
    StepFrames(10);
    // 0.05 s at 60 frames a second is 3 frames of real time; the scaled wait makes no progress at
    // scale 0.
    EXPECT_EQ(trace, (std::vector<std::string>{"real@3"}));
}

}  // namespace

namespace {

// What a waiting condition captures is released exactly once, whether the condition is met at
// once or after some frames.
TEST_F(RoutineTest, ConditionCapturesAreReleasedOnce) {
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    // The routine's frame holds one copy of the pointer and each condition lambda another, so a
    // leaked or doubly released capture would show in the use count.
    auto body = [](std::shared_ptr<int> held) -> Routine {
        auto reached = [held] { return *held >= 2; };
        auto below = [held] { return *held < 3; };
        auto always = [held] { return true; };
        co_await WaitUntil{reached};
        co_await WaitWhile{below};
        co_await WaitUntil{always};
    };
    host->StartCoroutine(body(token));
    // At 1 the first wait holds; at 2 it is met but the second still holds, since 2 < 3; at 3 that
    // one ends too, and the last condition is true at once.
    for (int i = 1; i <= 3; ++i) {
        *token = i;
        StepFrames(1);
    }
    StepFrames(2);
    // Only the local token may remain once the routine has finished and its frame and waits are
    // gone.
    EXPECT_EQ(token.use_count(), 1);
    token.reset();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
