/*
 * Checks the timing, loops, callbacks, control calls and lifetime of tweens on transforms and
 * plain variables. Most tests make a tween, step the engine in quarter-second frames and compare
 * the value it has written with one worked out by hand. The Tween handle may outlive its tween: a
 * finished tween is killed unless SetAutoKill(false) was called, and calls on a dead handle do
 * nothing. Active tweens and the default ease belong to the running engine, so a restart resets
 * both.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

class TweenTest : public testing::EngineTest {
protected:
    static constexpr float kStep = 0.25f;

    Ref<Transform> MakeObject(const char* name = "Target") { return GameObject::Create(name)->transform(); }
    // A float tween over `value`, for timing tests without a scene.
    Tween Value(float& value, float end, float duration) {
        // Both lambdas hold a reference to the caller's variable, so it must live for as long as
        // frames are stepped with this tween active.
        return Tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
    }
};

TEST_F(TweenTest, MoveReachesEachEasedPointOnTime) {
    struct Case {
        Ease ease;
        float at[4];  // x after 0.25, 0.5, 0.75, 1 s of a 0 -> 8 move
    };
    // The expected values are 8 times the eased time. OutCubic at 0.25 is 1 - 0.75^3 = 0.578125,
    // which gives 4.625; InQuad at 0.25 is 0.0625, which gives 0.5.
    const Case cases[] = {
        {Ease::Linear, {2.0f, 4.0f, 6.0f, 8.0f}},
        {Ease::InQuad, {0.5f, 2.0f, 4.5f, 8.0f}},
        {Ease::OutCubic, {4.625f, 7.0f, 7.875f, 8.0f}},
        {Ease::InOutSine, {8.0f * 0.146447f, 4.0f, 8.0f * 0.853553f, 8.0f}},
        {Ease::OutBounce, {8.0f * 0.472656f, 8.0f * 0.765625f, 8.0f * 0.972656f, 8.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        auto t = MakeObject();
        Tween::Move(t, Vector3(8, 0, 0), 1.0f).SetEase(c.ease);
        for (float expected : c.at) {
            StepFrames(1, kStep);
            EXPECT_NEAR(t->position().x, expected, 1e-4f);
        }
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCanBeChanged) {
    EXPECT_EQ(Tween::DefaultEase(), Ease::OutQuad);
    float a = 0.0f;
    Value(a, 1.0f, 1.0f);
    // Changed after the first tween is made but before any frame. That tween keeps the ease it was
    // made with: OutQuad at 0.25 is 1 - 0.75^2 = 0.4375, while the second one is linear.
    Tween::SetDefaultEase(Ease::Linear);
    float b = 0.0f;
    Value(b, 1.0f, 1.0f);
    StepFrames(1, kStep);
    EXPECT_FLOAT_EQ(a, 0.4375f);
    EXPECT_FLOAT_EQ(b, 0.25f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    auto t = MakeObject();
    Tween::Move(t, Vector3(10, 0, 0), 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    StepFrames(1, kStep);
    EXPECT_FLOAT_EQ(t->position().x, 0.0f);
    // Moved by other code during the delay: the tween starts from here.
    t->SetPosition(Vector3(6, 0, 0));
    StepFrames(1, kStep);  // 0.5 s: delay over, tween at 0
    EXPECT_FLOAT_EQ(t->position().x, 6.0f);
    // Half of the way from 6 to 10 is 8. A start read when the tween was made would give 5.
    StepFrames(2, kStep);
    EXPECT_FLOAT_EQ(t->position().x, 8.0f);
}

TEST_F(TweenTest, LeftoverFrameTimeCarriesAcrossTheDelay) {
    float v = 0.0f;
    Value(v, 1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.1f);
    StepFrames(1, kStep);
    // The 0.25 s frame uses 0.1 s to finish the delay and the remaining 0.15 s plays the tween;
    // dropping the rest would leave v at 0.
    EXPECT_NEAR(v, 0.15f, 1e-6f);
}

TEST_F(TweenTest, LoopTypesPlayEachLoopAsTheyShould) {
    struct Case {
        const char* name;
        LoopType type;
        // Value 0 -> 4 over 1 s, 3 loops, every 0.5 s. A loop boundary shows the next loop's start.
        float at[6];
    };
    // At 1 s the second loop is about to start: Restart is back at 0, while Yoyo and Incremental
    // go on from 4. The last entry has no next loop and shows the final value, which for
    // Incremental is 3 * 4 = 12.
    const Case cases[] = {
        {"restart", LoopType::Restart, {2, 0, 2, 0, 2, 4}},
        {"yoyo", LoopType::Yoyo, {2, 4, 2, 0, 2, 4}},
        {"incremental", LoopType::Incremental, {2, 4, 6, 8, 10, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the pass and written through a reference, so the tween must be over
        // before the pass ends. Three loops of 1 s are just the 3 s stepped below.
        float v = 0.0f;
        Tween tw = Value(v, 4.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3, c.type);
        for (int i = 0; i < 6; ++i) {
            StepFrames(2, kStep);
            EXPECT_NEAR(v, c.at[i], 1e-5f) << "after " << (i + 1) * 0.5f << " s";
        }
        EXPECT_FALSE(tw.IsActive());
    }
}

TEST_F(TweenTest, YoyoRunsTheEaseBackwardsInTime) {
    float v = 0.0f;
    Value(v, 1.0f, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    StepFrames(5, kStep);  // 1.25 s: 0.25 into the way back, so at InQuad(0.75)
    // InQuad(0.75) is 0.5625. Easing the way back as a new forward run would give 1 - 0.25^2 =
    // 0.9375 instead.
    EXPECT_NEAR(v, 0.5625f, 1e-6f);
}

TEST_F(TweenTest, EndlessLoopsRunOnAndIgnoreComplete) {
    float v = 0.0f;
    int steps = 0;
    Tween tw = Value(v, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&] { ++steps; });
    // 40 frames are 10 s, or 20 loops of 0.5 s.
    StepFrames(40, kStep);
    EXPECT_EQ(steps, 20);
    // An endless tween has no end to jump to, so it keeps playing, its loop count is unchanged and
    // its duration is infinite.
    tw.Complete();
    EXPECT_TRUE(tw.IsPlaying());
    EXPECT_EQ(tw.CompletedLoops(), 20);
    EXPECT_TRUE(std::isinf(tw.Duration()));
}

TEST_F(TweenTest, CallbacksRunInOrderOnce) {
    float v = 0.0f;
    std::vector<std::string> events;
    int updates = 0;
    Tween tw = Value(v, 1.0f, 0.5f)
                   .SetLoops(2)
                   .OnStart([&] { events.push_back("start"); })
                   .OnUpdate([&] { ++updates; })
                   .OnStepComplete([&] { events.push_back("step"); })
                   .OnComplete([&] { events.push_back("complete"); })
                   .OnKill([&] { events.push_back("kill"); });
    StepFrames(10, kStep);
    // The last loop reports its step before the completion, and the kill comes last because
    // auto-kill is on.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));
    // Two loops of 0.5 s take four frames; the other six frames find the tween dead and call
    // nothing.
    EXPECT_EQ(updates, 4);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, KeptTweenCanBeRetargetedAndRestarted) {
    auto t = MakeObject();
    // With auto-kill off the tween stays active after its end, complete but not playing, so the
    // same handle can be used again below.
    Tween pulse = Tween::Scale(t, 1.4f, 0.5f).SetEase(Ease::Linear).SetAutoKill(false);
    StepFrames(2, kStep);
    EXPECT_TRUE(pulse.IsActive());
    EXPECT_TRUE(pulse.IsComplete());
    EXPECT_FALSE(pulse.IsPlaying());
    EXPECT_NEAR(t->localScale().x, 1.4f, 1e-6f);
    // The start stays the scale the tween was made from.
    pulse.ChangeEndValue(Vector3(2, 2, 2)).Restart();
    // Restart writes the start value at once; no frame has been stepped yet.
    EXPECT_NEAR(t->localScale().x, 1.0f, 1e-6f);
    StepFrames(1, kStep);
    // Half of the way from 1 to the new end 2, as the duration is still 0.5 s.
    EXPECT_NEAR(t->localScale().x, 1.5f, 1e-6f);
    // Retarget from where it is now, with a new duration.
    pulse.ChangeValues(t->localScale(), Vector3(0.5f, 0.5f, 0.5f), 1.0f).Restart();
    // The start is now 1.5 and the end 0.5, so half of the new 1 s duration gives 1.0.
    StepFrames(2, kStep);
    EXPECT_NEAR(t->localScale().x, 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(pulse.Duration(), 1.0f);
}

TEST_F(TweenTest, ChangeEndValueWithSnapStartsFromTheCurrentValue) {
    float v = 0.0f;
    Tween tw = Value(v, 10.0f, 1.0f).SetEase(Ease::Linear);
    StepFrames(2, kStep);
    v = 3.0f;
    // The last argument makes the present value, 3, the new start, and the negative duration
    // leaves the old 1 s in place. Halfway from 3 to 7 is 5; keeping the old start would give 3.5.
    tw.ChangeEndValue(7.0f, -1.0f, true).Restart();
    StepFrames(2, kStep);
    EXPECT_FLOAT_EQ(v, 5.0f);
}

TEST_F(TweenTest, ChangeEndValueOfTheWrongTypeIsRefused) {
    auto t = MakeObject();
    Tween tw = Tween::Move(t, Vector3(1, 0, 0), 1.0f);
    // A colour cannot be the end of a position tween, so the call logs an error.
    tw.ChangeEndValue(Color::red());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "does not match"));
    // An int for a float tween is fine.
    float v = 0.0f;
    Value(v, 1.0f, 1.0f).SetEase(Ease::Linear).ChangeEndValue(4);
    StepFrames(4, kStep);
    EXPECT_FLOAT_EQ(v, 4.0f);
}

TEST_F(TweenTest, PausePlayAndGoto) {
    float v = 0.0f;
    Tween tw = Value(v, 1.0f, 1.0f).SetEase(Ease::Linear).Pause();
    StepFrames(2, kStep);
    EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_FALSE(tw.IsPlaying());
    tw.Play();
    StepFrames(1, kStep);
    EXPECT_FLOAT_EQ(v, 0.25f);
    // Goto writes the value at once and leaves the tween paused, so the next frame changes
    // nothing. With true as second argument, as below, it plays on from the new place: 0.5 s plus
    // one frame is 0.75 s.
    tw.Goto(0.75f);
    EXPECT_FLOAT_EQ(v, 0.75f);
    EXPECT_FALSE(tw.IsPlaying());
    StepFrames(1, kStep);
    EXPECT_FLOAT_EQ(v, 0.75f);
    tw.Goto(0.5f, true);
    StepFrames(1, kStep);
    EXPECT_FLOAT_EQ(v, 0.75f);
    EXPECT_FLOAT_EQ(tw.Elapsed(), 0.75f);
}

TEST_F(TweenTest, GotoTheEndCompletes) {
    float v = 0.0f;
    bool completed = false;
    Tween tw = Value(v, 2.0f, 1.0f).OnComplete([&] { completed = true; });
    // A time beyond the 1 s duration counts as the end: the end value is written, OnComplete fires
    // and auto-kill removes the tween, all within the call.
    tw.Goto(5.0f);
    EXPECT_FLOAT_EQ(v, 2.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
    float a = 0.0f;
    float b = 0.0f;
    int completes = 0;
    int kills = 0;
    Tween ta = Value(a, 1.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Tween tb = Value(b, 1.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    StepFrames(1, kStep);
    // A plain kill leaves the value where it was, OutQuad(0.25) = 0.4375, and skips OnComplete.
    // Kill(true) jumps to the end value and fires it. Both fire OnKill.
    ta.Kill();
    tb.Kill(true);
    EXPECT_FLOAT_EQ(a, 0.4375f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 2);
    StepFrames(4, kStep);
    EXPECT_FLOAT_EQ(a, 0.4375f);
}

TEST_F(TweenTest, DeadHandleDoesNothing) {
    Tween empty;
    // A handle that never had a tween must still return something that can be chained from each
    // call.
    empty.SetEase(Ease::InBack).Play().Pause().Restart().Complete().Goto(1.0f).ChangeEndValue(1.0f);
    empty.Kill();
    EXPECT_FALSE(empty.IsActive());
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_EQ(empty.Elapsed(), 0.0f);

    float v = 0.0f;
    bool completed = false;
    Tween tw = Value(v, 1.0f, 0.5f);
    StepFrames(2, kStep);
    // The tween ended after 0.5 s and was killed, so none of these calls may bring it back: v
    // stays at 1 rather than heading for 5, and the new callback is not called.
    tw.OnComplete([&] { completed = true; }).Restart().ChangeEndValue(5.0f);
    StepFrames(4, kStep);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, RestartReplaysTheDelayAndOnStart) {
    float v = 0.0f;
    int starts = 0;
    Tween tw = Value(v, 1.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f).SetAutoKill(false).OnStart([&] { ++starts; });
    // One second covers the 0.25 s delay and the 0.5 s tween with a frame to spare.
    StepFrames(4, kStep);
    EXPECT_TRUE(tw.IsComplete());
    tw.Restart();
    EXPECT_FLOAT_EQ(v, 0.0f);
    StepFrames(1, kStep);
    EXPECT_FLOAT_EQ(v, 0.0f);  // in the delay again
    StepFrames(1, kStep);
    EXPECT_FLOAT_EQ(v, 0.5f);
    // Passing false leaves out the delay, so a single frame already reaches half of the 0.5 s
    // duration.
    tw.Restart(false);
    StepFrames(1, kStep);
    EXPECT_FLOAT_EQ(v, 0.5f);
    // One for the first play and one for each of the two restarts.
    EXPECT_EQ(starts, 3);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Value(scaled, 1.0f, 1.0f).SetEase(Ease::Linear);
    Value(unscaled, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    StepFrames(2, kStep);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    Time::SetTimeScale(2.0f);
    // At time scale 2 this frame counts as 0.5 s for the scaled tween and still as 0.25 s for the
    // unscaled one.
    StepFrames(1, kStep);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST_F(TweenTest, TweenDiesSilentlyWithItsTarget) {
    auto t = MakeObject();
    bool called = false;
    Tween tw = Tween::Move(t, Vector3(5, 0, 0), 1.0f)
                   .OnComplete([&] { called = true; })
                   .OnKill([&] { called = true; })
                   .OnUpdate([&] { called = true; });
    StepFrames(1, kStep);
    // The first frame has already called OnUpdate, so the flag is cleared here. From now on a call
    // of any of the three callbacks, OnKill included, fails the test.
    called = false;
    Object::DestroyImmediate(t->gameObject());
    StepFrames(5, kStep);
    EXPECT_FALSE(called);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, DestroyedComponentTargetKillsItsTweens) {
    auto t = MakeObject();
    Tween tw = Tween::Scale(t, 2.0f, 1.0f);
    Object::Destroy(t->gameObject());
    StepFrames(1, kStep);  // destroyed at the end of this frame
    StepFrames(1, kStep);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, FactoriesRefuseADestroyedTarget) {
    auto t = MakeObject();
    Object::DestroyImmediate(t->gameObject());
    Tween tw = Tween::Move(t, Vector3(1, 1, 1), 1.0f);
    EXPECT_FALSE(tw.IsActive());
    // The refusal is logged with the name of the factory, and the caller gets a dead handle.
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Tween::Move"));
}

TEST_F(TweenTest, KillTweensOfKillsOnlyThatTarget) {
    auto a = MakeObject("A");
    auto b = MakeObject("B");
    Tween ta1 = Tween::Move(a, Vector3(1, 0, 0), 1.0f);
    Tween ta2 = Tween::Scale(a, 2.0f, 1.0f);
    Tween tb = Tween::Move(b, Vector3(1, 0, 0), 1.0f);
    float v = 0.0f;
    // A value tween has no object of its own; SetTarget ties it to one so that KillTweensOf can
    // find it.
    Tween bound = Value(v, 1.0f, 1.0f).SetTarget(b->gameObject());
    EXPECT_EQ(Tween::KillTweensOf(a), 2);
    EXPECT_FALSE(ta1.IsActive());
    EXPECT_FALSE(ta2.IsActive());
    EXPECT_TRUE(tb.IsActive());
    // Only the tween bound to the game object is counted. The move of b targets the transform,
    // which is a different target, and lives on. The true completes the tween first, which is why
    // v reaches 1.
    EXPECT_EQ(Tween::KillTweensOf(b->gameObject(), true), 1);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_TRUE(tb.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweensDuringTheUpdate) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    Tween tb = Value(b, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tween tc;
    // Made first, so it runs first: kills the next tween and itself, and starts a new one.
    Tween ta = Value(a, 1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        // The handles are captured by reference, so the callback sees what they hold when it runs,
        // during StepFrames, and not what they held when it was made.
        tb.Kill();
        ta.Kill();
        tc = Value(c, 1.0f, 1.0f).SetEase(Ease::Linear);
    });
    // Order in the update is creation order: move ta before tb by recreating tb after it.
    tb.Kill();
    tb = Value(b, 1.0f, 1.0f).SetEase(Ease::Linear);
    StepFrames(1, kStep);
    // The new value is written before OnUpdate is called, so the frame in which the tween kills
    // itself still counts.
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.0f);  // killed before its turn
    EXPECT_FLOAT_EQ(c, 0.0f);  // made during the update: runs from the next frame
    EXPECT_FALSE(ta.IsActive());
    StepFrames(1, kStep);
    EXPECT_FLOAT_EQ(c, 0.25f);
    EXPECT_FLOAT_EQ(a, 0.25f);
}

TEST_F(TweenTest, OnCompleteMayRestartItsOwnTween) {
    float v = 0.0f;
    int completes = 0;
    // Declared first so that the callback can capture it; by the time the callback runs it holds
    // the tween assigned on the next line.
    Tween tw;
    tw = Value(v, 1.0f, 0.5f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] {
        if (++completes < 3) tw.Restart();
    });
    // 2.5 s leaves room for three plays of 0.5 s, after which the callback stops restarting.
    StepFrames(10, kStep);
    EXPECT_EQ(completes, 3);
    EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    float v = 0.0f;
    // The exception must not get out of StepFrames or stop the tween: v goes on to 0.5 although
    // the callback throws.
    Tween tw = Value(v, 1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([] { throw std::runtime_error("boom"); });
    StepFrames(2, kStep);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "boom"));
    EXPECT_FLOAT_EQ(v, 0.5f);
}

TEST_F(TweenTest, FromStartsAtTheGivenValueAtOnce) {
    auto t = MakeObject();
    t->SetLocalScale(Vector3(2, 2, 2));
    // From swaps the roles: the given zero becomes the start, written at once, and the scale of 2
    // that the object had becomes the end.
    Tween::Scale(t, Vector3::zero(), 1.0f).SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(t->localScale().x, 0.0f);
    StepFrames(2, kStep);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);
    StepFrames(2, kStep);
    EXPECT_FLOAT_EQ(t->localScale().x, 2.0f);
}

TEST_F(TweenTest, RelativeEndIsAddedToTheStart) {
    auto t = MakeObject();
    t->SetPosition(Vector3(1, 2, 3));
    Tween::Move(t, Vector3(10, 0, 0), 1.0f).SetRelative().SetEase(Ease::Linear);
    StepFrames(4, kStep);
    // The given vector is added to the start, so x ends at 1 + 10 while y and z keep their values.
    EXPECT_EQ(t->position(), Vector3(11, 2, 3));
}

TEST_F(TweenTest, SpeedBasedDurationComesFromTheDistance) {
    auto t = MakeObject();
    t->SetPosition(Vector3(0, 0, 0));
    // The 2.0 is a speed here. The distance from (0, 0, 0) to (3, 4, 0) is 5, so the move takes
    // 2.5 s. That is known only once the start has been read, and Duration gives 0 until then.
    Tween tw = Tween::Move(t, Vector3(3, 4, 0), 2.0f).SetSpeedBased().SetEase(Ease::Linear);
    EXPECT_EQ(tw.Duration(), 0.0f);
    StepFrames(1, kStep);
    EXPECT_FLOAT_EQ(tw.Duration(), 2.5f);
    // One frame is a tenth of the 2.5 s, and a tenth of 3 is 0.3.
    EXPECT_NEAR(t->position().x, 0.3f, 1e-6f);
    StepFrames(9, kStep);
    EXPECT_EQ(t->position(), Vector3(3, 4, 0));
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, CountdownOfWholeNumbersAtOneUnitPerSecond) {
    int timer = 3;
    std::vector<int> seen;
    Tween::To<int>([&] { return timer; },
                   [&](int v) {
                       // The setter can be called several times with the same whole number, so
                       // only changes are recorded. The starting 3 equals the timer and is not
                       // listed.
                       if (v != timer) seen.push_back(v);
                       timer = v;
                   },
                   0, 1.0f)
        .SetSpeedBased()
        .SetEase(Ease::Linear);
    // Three units at one per second take 3 s; the extra half second shows that nothing follows the
    // 0.
    StepSeconds(3.5f, kStep);
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(timer, 0);
}

TEST_F(TweenTest, ValueTweensOfEachType) {
    Vector2 v2;
    Color col = Color::white();
    Quaternion q = Quaternion::identity();
    Tween::To<Vector2>([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(4, -2), 1.0f).SetEase(Ease::Linear);
    Tween::To<Color>([&] { return col; }, [&](Color c) { col = c; }, Color(0, 0, 0, 0), 1.0f).SetEase(Ease::Linear);
    Tween::To<Quaternion>([&] { return q; }, [&](Quaternion v) { q = v; }, Quaternion::Euler(0, 90, 0), 1.0f)
        .SetEase(Ease::Linear);
    StepFrames(2, kStep);
    EXPECT_EQ(v2, Vector2(2, -1));
    EXPECT_EQ(col, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(q, Quaternion::Euler(0, 45, 0));
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessBeyond360) {
    auto a = MakeObject("A");
    auto b = MakeObject("B");
    a->SetEulerAngles(Vector3(0, 0, 350));
    b->SetEulerAngles(Vector3(0, 0, 0));
    // From 350 to 10 the short way is 20 degrees through 360: halfway is 0 and three quarters of
    // the way is 5.
    Tween::Rotate(a, Vector3(0, 0, 10), 1.0f).SetEase(Ease::Linear);
    // 360 is the same orientation as 0, so the short way would not move at all. FastBeyond360
    // makes the full turn, at 180 after half the time and 270 after three quarters.
    Tween::LocalRotate(b, Vector3(0, 0, 360), 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    StepFrames(2, kStep);
    EXPECT_NEAR(a->eulerAngles().z, 0.0f, 1e-3f);
    EXPECT_NEAR(b->localEulerAngles().z, 180.0f, 1e-3f);
    StepFrames(1, kStep);
    EXPECT_NEAR(a->eulerAngles().z, 5.0f, 1e-3f);
    EXPECT_NEAR(b->localEulerAngles().z, 270.0f, 1e-3f);
}

TEST_F(TweenTest, AnchoredMoveOfARectTransform) {
    auto rt = GameObject::CreateUI("Panel")->transform().As<RectTransform>();
    ASSERT_TRUE(rt);
    Tween::AnchorPos(rt, Vector2(100, 100), 20.0f).SetEase(Ease::Linear).SetLoops(-1);
    // 5 s of a 20 s loop is a quarter of the way to 100.
    StepSeconds(5.0f, kStep);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(25, 25));
    // Runs while the endless tween still moves both axes. It was made later, so it updates later
    // and its y is the one that stays each frame.
    Tween::AnchorPosY(rt, 0.0f, 1.0f);
    StepSeconds(1.0f, kStep);
    EXPECT_NEAR(rt->anchoredPosition().y, 0.0f, 1e-6f);
}

TEST_F(TweenTest, ZeroDurationEndsAtTheFirstUpdate) {
    auto t = MakeObject();
    bool done = false;
    // Nothing happens when the tween is made, which leaves time to attach OnComplete; the move and
    // the callback both come with the first update.
    Tween::Move(t, Vector3(7, 0, 0), 0.0f).OnComplete([&] { done = true; });
    EXPECT_FALSE(done);
    StepFrames(1, kStep);
    EXPECT_TRUE(done);
    EXPECT_EQ(t->position(), Vector3(7, 0, 0));
}

TEST_F(TweenTest, CustomCurveAndDelayedCall) {
    float v = 0.0f;
    // The curve jumps at 0.5, and two frames bring the time to exactly 0.5, which already falls on
    // the upper side.
    Value(v, 1.0f, 1.0f).SetEase([](float t) { return t < 0.5f ? 0.0f : 1.0f; });
    bool called = false;
    // 0.6 s lies between the frames at 0.5 s and 0.75 s, so the call comes with the third frame.
    Tween::DelayedCall(0.6f, [&] { called = true; });
    StepFrames(2, kStep);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_FALSE(called);
    StepFrames(1, kStep);
    EXPECT_TRUE(called);
}

TEST_F(TweenTest, TweenMadeInUpdateAdvancesInThatFrame) {
    struct Mover : Behaviour {
        bool made = false;
        void Update() override {
            // Update runs every frame, so the flag keeps it from making a new tween each time.
            if (made) return;
            made = true;
            Tween::LocalMoveX(transform(), 4.0f, 1.0f).SetEase(Ease::Linear);
        }
    };
    auto go = GameObject::Create("Mover");
    go->AddComponent<Mover>();
    StepFrames(1, kStep);  // Start
    StepFrames(1, kStep);
    EXPECT_GT(go->transform()->localPosition().x, 0.0f);
}

TEST_F(TweenTest, NewEngineStartsWithoutTweensAndWithTheDefaultEase) {
    float v = 0.0f;
    Value(v, 1.0f, 1.0f);
    Tween::SetDefaultEase(Ease::InBack);
    EXPECT_EQ(Tween::ActiveCount(), 1);
    // No frame has run yet, so v staying at 0 afterwards shows that the old tween did not pass
    // into the new engine.
    RestartEngine();
    EXPECT_EQ(Tween::ActiveCount(), 0);
    EXPECT_EQ(Tween::DefaultEase(), Ease::OutQuad);
    StepFrames(2, kStep);
    EXPECT_FLOAT_EQ(v, 0.0f);
}

// Uses plain TEST without the fixture, so no engine is running. The capture is made before the
// factory call in order to catch its error.
TEST(TweenWithoutEngine, FactoriesLogAndReturnADeadHandle) {
    testing::LogCapture capture;
    float v = 0.0f;
    Tween tw = Tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "running engine"));
}

}  // namespace
}  // namespace engine
