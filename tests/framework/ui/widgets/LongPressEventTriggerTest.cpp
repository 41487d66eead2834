/*
 * Drives a long-press trigger with hand-made pointer events and stepped frames, and counts how
 * often its callback runs. The fixture sets a threshold of 0.5 s, so the second frame of 0.25 s
 * lands exactly on the limit and the third passes it. OnPointerDown starts a press, and the order
 * of the later pointer calls and frame steps decides whether it survives long enough to fire.
 */
#include "framework/ui/widgets/LongPressEventTrigger.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::UI::PointerEventData;

class LongPressEventTriggerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        trigger = engine::GameObject::CreateUI("Hold")->AddComponent<LongPressEventTrigger>();
        trigger->durationThreshold = 0.5f;
        trigger->onLongPress += [this] { ++fired; };
    }
    engine::Ref<LongPressEventTrigger> trigger;
    PointerEventData data;
    int fired = 0;
};

TEST_F(LongPressEventTriggerTest, FiresOnceOnTheFirstFrameBeyondTheThreshold) {
    trigger->OnPointerDown(data);
    // Two frames add up to exactly 0.5 s, which does not count as beyond the threshold; the third
    // makes 0.75 s and fires.
    StepFrames(2, 0.25f);
    EXPECT_EQ(fired, 0);
    StepFrames(1, 0.25f);
    EXPECT_EQ(fired, 1);
    StepFrames(4, 0.25f);
    EXPECT_EQ(fired, 1);
}

TEST_F(LongPressEventTriggerTest, StandsStillAtTimeScaleZero) {
    // Ten frames of 0.25 s would be five times the threshold in unscaled time, so the hold must be
    // measured in scaled time.
    engine::Time::SetTimeScale(0.0f);
    trigger->OnPointerDown(data);
    StepFrames(10, 0.25f);
    EXPECT_EQ(fired, 0);
}

TEST_F(LongPressEventTriggerTest, PressEndsOnExitOrOnMovingRelease) {
    struct Case {
        const char* name;
        float releaseStep;
        bool exit;
        int expected;
    };
    const Case cases[] = {
        {"still release keeps the press", 0.0f, false, 1},
        {"release step of 10 keeps it", 10.0f, false, 1},
        {"release step beyond 10 drops it", 10.5f, false, 0},
        {"exit drops it", 0.0f, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one trigger, so the count has to restart with each press.
        fired = 0;
        trigger->OnPointerDown(data);
        PointerEventData up;
        up.delta = {c.releaseStep, 0};
        trigger->OnPointerUp(up);
        // The release before this has no movement and would keep the press, so the exit alone ends
        // it.
        if (c.exit) trigger->OnPointerExit(up);
        StepFrames(3, 0.25f);
        EXPECT_EQ(fired, c.expected);
    }
}

TEST_F(LongPressEventTriggerTest, ClickEndsAPressThatHasNotFired) {
    trigger->OnPointerDown(data);
    trigger->OnPointerClick(data);
    StepFrames(3, 0.25f);
    EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace GameFrame
