/*
 * Builds timelines from tweens, intervals and callbacks, steps them by fixed frames and compares
 * the values with hand-computed ones. Append places content at the end, Join at the start of the
 * previous item, and Insert at a given time, with a tween's delay shifting its start. Once nested,
 * a tween follows the clock of its sequence, including loops, reversal, completion and kill. The
 * helpers use linear easing so that a value is simply the elapsed share of its tween. Content must
 * be added before the first update.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class SequenceTest : public testing::EngineTest {
protected:
    // Frames of 1/8 s keep every time on the timeline exact in binary.
    static constexpr float kStep = 0.125f;

    Ref<Transform> MakeObject(const char* name = "Target") { return GameObject::Create(name)->transform(); }
    Tween Linear(Tween t) { return t.SetEase(Ease::Linear); }
    // Getter and setter hold the float by reference, so it must outlive the updates of the tween.
    Tween Value(float& value, float end, float duration) {
        return Tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, AppendedMovesRunOneAfterAnotherFromWhereTheLastEnded) {
    auto t = MakeObject();
    Sequence seq = Sequence::Create();
    // The second tween must read its start value when its turn comes, not when it is appended. At
    // 0.75 s it is halfway from 1 to 3, giving 2; a start value of 0 would give 1.5.
    seq.Append(Linear(Tween::MoveX(t, 1.0f, 0.5f))).Append(Linear(Tween::MoveX(t, 3.0f, 0.5f)));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    StepFrames(3, kStep);
    EXPECT_FLOAT_EQ(t->position().x, 0.75f);
    StepFrames(3, kStep);
    EXPECT_FLOAT_EQ(t->position().x, 2.0f);
    StepFrames(2, kStep);
    EXPECT_FLOAT_EQ(t->position().x, 3.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, JoinRunsWithThePreviousAndInsertAtItsTime) {
    auto t = MakeObject();
    float v = 0.0f;
    Sequence seq = Sequence::Create();
    // Join starts the scale at 0 next to the move, and the insert covers 0.5 to 0.75. At 0.625 s
    // the inserted value is halfway, the scale has finished, and the total remains 1 second
    // because nothing extends past the move.
    seq.Append(Linear(Tween::MoveX(t, 1.0f, 1.0f)))
        .Join(Linear(Tween::ScaleY(t, 3.0f, 0.5f)))
        .Insert(0.5f, Value(v, 1.0f, 0.25f));
    StepFrames(2, kStep);
    EXPECT_FLOAT_EQ(t->position().x, 0.25f);
    EXPECT_FLOAT_EQ(t->localScale().y, 2.0f);
    EXPECT_FLOAT_EQ(v, 0.0f);
    StepFrames(3, kStep);
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_FLOAT_EQ(t->localScale().y, 3.0f);
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
}

TEST_F(SequenceTest, NegativeDelaysOverlapEachStepWithThePrevious) {
    // Layers fly in one after another, each starting 0.25 s before the last one lands.
    constexpr int kLayers = 4;
    std::vector<Ref<Transform>> layers;
    Sequence seq = Sequence::Create().Pause();
    for (int i = 0; i < kLayers; ++i) {
        layers.push_back(MakeObject());
        layers.back()->SetLocalPosition(Vector3(0, 2000, 0));
        // The negative delay pulls the start back from the end of the previous step. Layer 0 runs
        // from -0.25 to 0.25, layer 1 from 0 to 0.5, and so on, so each layer adds 0.25 s to the
        // duration.
        seq.Append(Tween::LocalMove(layers.back(), Vector3::zero(), 0.5f).SetEase(Ease::Linear).SetDelay(-0.25f));
    }
    EXPECT_FLOAT_EQ(seq.Duration(), 0.25f * kLayers);
    seq.Play();
    // The first layer is 0.25 s under way when the sequence starts.
    StepFrames(1, kStep);
    // At 0.125 s layer 0 has run 0.375 of its 0.5 seconds, which leaves a quarter of 2000. Layer 1
    // has covered a quarter and layer 2 has yet to start.
    EXPECT_FLOAT_EQ(layers[0]->localPosition().y, 500.0f);
    EXPECT_FLOAT_EQ(layers[1]->localPosition().y, 1500.0f);
    EXPECT_FLOAT_EQ(layers[2]->localPosition().y, 2000.0f);
    StepFrames(1, kStep);
    EXPECT_FLOAT_EQ(layers[0]->localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(layers[1]->localPosition().y, 1000.0f);
    EXPECT_FLOAT_EQ(layers[2]->localPosition().y, 2000.0f);
    StepFrames(5, kStep);
    EXPECT_FLOAT_EQ(layers[3]->localPosition().y, 500.0f);
    StepFrames(1, kStep);
    for (auto& l : layers) EXPECT_FLOAT_EQ(l->localPosition().y, 0.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, CallbacksAndIntervalsFireAtTheirTimes) {
    std::vector<std::string> events;
    float v = 0.0f;
    Sequence seq = Sequence::Create();
    seq.AppendCallback([&] { events.push_back("begin@" + std::to_string(Time::frameCount())); })
        .Append(Value(v, 1.0f, 0.375f).OnComplete([&] { events.push_back("tween@" + std::to_string(Time::frameCount())); }))
        .AppendInterval(0.25f)
        .AppendCallback([&] { events.push_back("after@" + std::to_string(Time::frameCount())); })
        .InsertCallback(0.0625f, [&] { events.push_back("insert@" + std::to_string(Time::frameCount())); })
        .OnComplete([&] { events.push_back("done@" + std::to_string(Time::frameCount())); });
    EXPECT_FLOAT_EQ(seq.Duration(), 0.625f);
    StepFrames(8, kStep);
    // Frame 1 ends at 0.125 s and so covers the callbacks at 0 and 0.0625, fired by time although
    // the insert was added last. The tween ends at 0.375 s in frame 3. The final callback and the
    // completion share frame 5, in that order.
    EXPECT_EQ(events, (std::vector<std::string>{"begin@1", "insert@1", "tween@3", "after@5", "done@5"}));
}

TEST_F(SequenceTest, PrependIntervalShiftsEverything) {
    float v = 0.0f;
    bool called = false;
    Sequence seq = Sequence::Create();
    // The tween moves from 0 to 0.375 s and the callback from 0.25 to 0.625 s. Frame 4 therefore
    // finds the value halfway, and frame 5 reaches the callback.
    seq.Append(Value(v, 1.0f, 0.25f)).AppendCallback([&] { called = true; }).PrependInterval(0.375f);
    EXPECT_FLOAT_EQ(seq.Duration(), 0.625f);
    StepFrames(3, kStep);
    EXPECT_FLOAT_EQ(v, 0.0f);
    StepFrames(1, kStep);
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_FALSE(called);
    StepFrames(1, kStep);
    EXPECT_TRUE(called);
}

TEST_F(SequenceTest, InsertWithDelayPlacesTheTweenLater) {
    // Burst up at once, wait a second, then fly.
    auto coin = MakeObject();
    Sequence seq = Sequence::Create();
    seq.Insert(0.0f, Linear(Tween::LocalMoveY(coin, 1.0f, 0.25f)))
        .Insert(0.25f, Linear(Tween::MoveX(coin, 5.0f, 0.25f)).SetDelay(1.0f));
    // Insert time 0.25, delay 1.0 and length 0.25 add up to 1.5. Frame 10 ends exactly at the
    // tween's start, 1.25 s, so x is still 0 there.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
    StepFrames(10, kStep);
    EXPECT_FLOAT_EQ(coin->position().y, 1.0f);
    EXPECT_FLOAT_EQ(coin->position().x, 0.0f);
    StepFrames(1, kStep);
    EXPECT_FLOAT_EQ(coin->position().x, 2.5f);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    auto t = MakeObject();
    std::vector<int> marks;
    Sequence seq = Sequence::Create();
    seq.Append(Linear(Tween::MoveX(t, 1.0f, 0.5f)))
        .AppendCallback([&] { marks.push_back(1); })
        .Append(Linear(Tween::MoveY(t, 1.0f, 0.5f)))
        .SetLoops(3, LoopType::Yoyo);
    StepFrames(8, kStep);
    EXPECT_EQ(t->position(), Vector3(1, 1, 0));
    StepFrames(3, kStep);  // back along y first
    // At 1.375 s the second loop has run back to 0.625 on the timeline: x is still at its end and
    // y is a quarter of the way up. Four frames later the position is 0.125, where y is back at 0
    // and x is 0.25.
    EXPECT_FLOAT_EQ(t->position().x, 1.0f);
    EXPECT_FLOAT_EQ(t->position().y, 0.25f);
    StepFrames(4, kStep);  // then along x
    EXPECT_FLOAT_EQ(t->position().x, 0.25f);
    EXPECT_FLOAT_EQ(t->position().y, 0.0f);
    StepFrames(9, kStep);
    EXPECT_EQ(t->position(), Vector3(1, 1, 0));
    // The callback in the middle fires on each of the three passes, the backward one included.
    EXPECT_EQ(marks.size(), 3u);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, RestartLoopsRewindTheNestedTweens) {
    auto t = MakeObject();
    int starts = 0;
    Sequence seq = Sequence::Create();
    seq.AppendCallback([&] { ++starts; })
        .Append(Linear(Tween::MoveX(t, 1.0f, 0.5f)))
        .Append(Linear(Tween::MoveX(t, 2.0f, 0.5f)))
        .SetLoops(2);
    StepFrames(10, kStep);
    // This is 0.25 s into the second loop. The first move must run from its original start of 0
    // again; reading the start anew would move it from 2 towards 1 and give 1.5.
    EXPECT_FLOAT_EQ(t->position().x, 0.5f);
    EXPECT_EQ(starts, 2);
    StepFrames(6, kStep);
    EXPECT_FLOAT_EQ(t->position().x, 2.0f);
}

TEST_F(SequenceTest, UnscaledSequenceRunsWhileTimeIsStopped) {
    auto t = MakeObject();
    // Makes the sequence follow unscaled time, so a time scale of 0 does not hold it. Its nested
    // tween has no such setting of its own and still advances.
    Sequence seq = Sequence::Create().SetUpdate(true);
    seq.Append(Linear(Tween::MoveX(t, 1.0f, 0.5f)));
    Time::SetTimeScale(0.0f);
    StepFrames(5, kStep);
    EXPECT_NEAR(t->position().x, 1.0f, 1e-5f);
}

TEST_F(SequenceTest, NestedTweenIsDrivenOnlyByItsSequence) {
    float v = 0.0f;
    Tween inner = Value(v, 1.0f, 1.0f);
    Sequence seq = Sequence::Create();
    seq.Append(inner);
    // The call is refused with a warning, and the value goes on to 0.25 after two frames.
    inner.Pause();
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "in a sequence"));
    StepFrames(2, kStep);
    EXPECT_FLOAT_EQ(v, 0.25f);
    // One tween cannot be in two sequences.
    Sequence other = Sequence::Create();
    other.Append(inner);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "already in a sequence"));
    // The two sequences are counted, while the nested tween is not counted on its own.
    EXPECT_EQ(Tween::ActiveCount(), 2);
}

TEST_F(SequenceTest, ContentAddedAfterTheStartIsRefused) {
    float v = 0.0f;
    Sequence seq = Sequence::Create();
    seq.Append(Value(v, 1.0f, 1.0f));
    StepFrames(1, kStep);
    float w = 0.0f;
    Tween late = Value(w, 1.0f, 1.0f);
    // The timeline is fixed once the first frame has run. The refused tween is not lost: it keeps
    // running by itself, as the value of w shows.
    seq.Append(late);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "already started"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    StepFrames(1, kStep);
    EXPECT_FLOAT_EQ(w, 0.125f);  // still a tween of its own
}

TEST_F(SequenceTest, EndlessNestedTweenRunsOneLoop) {
    float v = 0.0f;
    Sequence seq = Sequence::Create();
    // An endless tween has no end from which the length of the sequence could follow, so it counts
    // as a single loop of 0.5 seconds and an error is logged.
    seq.Append(Value(v, 1.0f, 0.5f).SetLoops(-1));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "endless"));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
}

TEST_F(SequenceTest, KillingTheSequenceKillsItsTweens) {
    float v = 0.0f;
    int kills = 0;
    Tween inner = Value(v, 1.0f, 1.0f);
    Sequence seq = Sequence::Create();
    // Append returns the sequence, so this OnKill belongs to the sequence and not to inner.
    seq.Append(inner).OnKill([&] { ++kills; });
    StepFrames(2, kStep);
    seq.Kill();
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(inner.IsActive());
    StepFrames(2, kStep);
    // The value stays where two frames had taken it: a kill neither completes nor rewinds the
    // nested tween.
    EXPECT_FLOAT_EQ(v, 0.25f);
}

TEST_F(SequenceTest, CompleteFiresWhatLiesOnTheWay) {
    auto t = MakeObject();
    std::vector<int> order;
    Sequence seq = Sequence::Create();
    seq.Append(Linear(Tween::MoveX(t, 1.0f, 0.5f)))
        .AppendCallback([&] { order.push_back(1); })
        .Append(Linear(Tween::MoveY(t, 2.0f, 0.5f)))
        .OnComplete([&] { order.push_back(2); });
    // No frame has been stepped yet, so this one call must start both moves, take them to their
    // ends and fire the callback between them before OnComplete.
    seq.Complete();
    EXPECT_EQ(t->position(), Vector3(1, 2, 0));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(SequenceTest, DestroyedTargetStopsOnlyItsOwnPart) {
    auto a = MakeObject("A");
    auto b = MakeObject("B");
    bool done = false;
    Sequence seq = Sequence::Create();
    seq.Append(Linear(Tween::MoveX(a, 1.0f, 0.5f))).Join(Linear(Tween::MoveX(b, 1.0f, 0.5f))).OnComplete([&] {
        done = true;
    });
    StepFrames(2, kStep);
    // Removes one target at 0.25 s, halfway through. The part for b and the completion at 0.5 s
    // must go on without it.
    Object::DestroyImmediate(a->gameObject());
    StepFrames(3, kStep);
    EXPECT_TRUE(done);
    EXPECT_NEAR(b->position().x, 1.0f, 1e-5f);
}

TEST_F(SequenceTest, KillTweensOfReachesIntoSequences) {
    auto a = MakeObject("A");
    auto b = MakeObject("B");
    Sequence seq = Sequence::Create();
    seq.Append(Linear(Tween::MoveX(a, 1.0f, 0.5f))).Join(Linear(Tween::MoveX(b, 1.0f, 0.5f)));
    StepFrames(1, kStep);
    // The search looks inside the sequence and reports the one nested tween it killed. Object a
    // stays at 0.25 from the first frame, while b reaches its end.
    EXPECT_EQ(Tween::KillTweensOf(a), 1);
    StepFrames(5, kStep);
    EXPECT_FLOAT_EQ(a->position().x, 0.25f);
    EXPECT_NEAR(b->position().x, 1.0f, 1e-5f);
}

TEST_F(SequenceTest, CallbackMayKillTheSequenceMidUpdate) {
    float v = 0.0f;
    bool second = false;
    Sequence seq;
    // The callback refers to the variable seq, so killing through it works once the handle has
    // been assigned here.
    seq = Sequence::Create();
    // Both callbacks and the start of the tween lie at time 0. The kill in the first must stop the
    // rest of the same update, so neither the second callback nor the tween may run.
    seq.AppendCallback([&] { seq.Kill(); }).AppendCallback([&] { second = true; }).Append(Value(v, 1.0f, 1.0f));
    StepFrames(3, kStep);
    EXPECT_FALSE(second);
    EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ANonSequenceHandleIsNoSequence) {
    float v = 0.0f;
    Sequence s = Value(v, 1.0f, 1.0f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "not a sequence"));
    // The failed conversion left an inactive handle, and appending to it must be tolerated without
    // a crash.
    s.Append(Value(v, 2.0f, 1.0f));
}

}  // namespace
}  // namespace engine
