/*
 * Drives an Animator through a small JSON state machine, and the simpler Animation component
 * through clips, by stepping frames of a fixed length and comparing states and times. Parameters
 * set by a test take effect when the next frame evaluates the transitions, so most checks follow a
 * StepFrames call. Events on states and clips reach components of the same object through handlers
 * registered by function name. Loading from a bundle, refusal of bad text and a tween eased by a
 * curve are covered too.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Idle loops for 1 s at a rate set by "speed" and is the default state. FlyOut fades to Out over
// 0.5 s; Out goes back to Idle at its end without a fade. From any state, param equal to 1 cuts to
// Hidden, which leaves through Exit only when it has played to its end and param is 0. Open is
// entered with fixedDuration false, so its 0.2 is a share of the state's length and not seconds.
// The expected times in the tests are worked out from these lengths.
const char* const kPlane = R"({
  "parameters": [{"name": "FlyOut", "type": "Trigger"}, {"name": "speed", "type": "Float", "default": 1},
                 {"name": "param", "type": "Int"}, {"name": "open", "type": "Bool"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle",
    "states": [{"name": "Idle", "length": 1, "loop": true, "speedParameter": "speed"},
               {"name": "Out", "length": 2, "tag": "Flying",
                "events": [{"time": 1, "function": "OnHalfway", "int": 7}]},
               {"name": "Hidden", "length": 0.5},
               {"name": "Open", "length": 1}],
    "transitions": [{"from": "Idle", "to": "Out", "duration": 0.5, "conditions": [{"parameter": "FlyOut"}]},
                    {"from": "Out", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0},
                    {"from": "Any", "to": "Hidden", "duration": 0,
                     "conditions": [{"parameter": "param", "mode": "Equals", "threshold": 1}]},
                    {"from": "Hidden", "to": "Exit", "hasExitTime": true, "exitTime": 1, "duration": 0,
                     "conditions": [{"parameter": "param", "mode": "Equals", "threshold": 0}]},
                    {"from": "Idle", "to": "Open", "duration": 0.2, "fixedDuration": false,
                     "conditions": [{"parameter": "open", "mode": "If"}]}]}]})";

// Receives the OnHalfway event and keeps its int parameter, so a test sees both how often it fired
// and with which value.
class Listener : public Behaviour {
public:
    std::vector<int> halfway;
    // Makes the handler destroy the object that is being animated, in the middle of the animator's
    // own update.
    bool destroyOnEvent = false;
};

class AnimatorTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        controller = AnimatorController::Parse("plane", kPlane);
        ASSERT_TRUE(controller);
        auto go = GameObject::Create("Plane");
        animator = go->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
        listener = go->AddComponent<Listener>();
        // The handler is registered for a component type and a function name, and gets the
        // instance as an argument, so it needs no capture. The 7 written as "int" in the JSON
        // arrives as intParameter.
        AnimationEvents::Register<Listener>("OnHalfway", [](Listener& l, const AnimationEvent& e) {
            l.halfway.push_back(e.intParameter);
            if (l.destroyOnEvent) Object::DestroyImmediate(l.gameObject());
        });
    }
    // Looks at the current state of layer 0. During a cross-fade that is still the state being
    // left.
    bool In(const char* state) { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
    Ref<AnimatorController> controller;
    Ref<Animator> animator;
    Ref<Listener> listener;
};

TEST_F(AnimatorTest, TriggerCrossFadeExitTimeAndEvents) {
    EXPECT_TRUE(In("Idle"));
    // A state answers to its short name and to the name with its layer in front.
    EXPECT_TRUE(In("Base Layer.Idle"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Idle"));
    StepFrames(30, 0.02f);
    // 30 frames of 0.02 s are 0.6 s of a 1 s state.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-4f);

    animator->SetTrigger("FlyOut");
    StepFrames(1, 0.02f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_FALSE(animator->GetBool("FlyOut"));  // consumed
    // The fade has only begun, so Idle is still current and Out is the next state.
    EXPECT_TRUE(In("Idle"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Out"));
    StepFrames(25, 0.02f);  // the 0.5 s cross-fade ends
    EXPECT_TRUE(In("Out"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("Flying"));
    // Out has played through the 0.5 s fade, a quarter of its 2 s. One frame is 0.01 of its
    // length, so the tolerance allows for one frame either way.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 0.011f);
    EXPECT_TRUE(listener->halfway.empty());
    StepFrames(30, 0.02f);  // past 1 s into Out
    // About 1.1 s into Out, the event at 1 s has fired once.
    EXPECT_EQ(listener->halfway, std::vector<int>{7});
    StepFrames(50, 0.02f);  // past the 2 s end: exit time back to Idle
    EXPECT_TRUE(In("Idle"));
    // Reaching the end and leaving the state must not fire the event again.
    EXPECT_EQ(listener->halfway.size(), 1u);
}

TEST_F(AnimatorTest, AnyStateExitSpeedAndPlay) {
    animator->SetInteger("param", 1);
    StepFrames(1);
    EXPECT_TRUE(In("Hidden"));
    StepFrames(60);
    EXPECT_TRUE(In("Hidden"));  // param still 1: the any-state transition keeps re-entering
    animator->SetInteger("param", 0);
    // Enough frames for Hidden to reach its exit time; with param at 0 both conditions of the way
    // out now hold.
    StepFrames(40);
    EXPECT_TRUE(In("Idle"));  // Exit returns to the default state

    animator->SetFloat("speed", 2);
    animator->Play("Idle", 0, 0);
    StepFrames(10, 0.02f);
    // Ten frames are 0.2 s, doubled by the speed parameter. The reported length shrinks to match:
    // 1 s at double speed is 0.5 s.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).length, 0.5f, 1e-5f);
    // Speed 0 and a disabled component both stop time without losing the place: 0.4 has to survive
    // each of them.
    animator->speed = 0;
    StepFrames(10, 0.02f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);
    animator->speed = 1;
    animator->SetEnabled(false);
    StepFrames(10, 0.02f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);
    animator->SetEnabled(true);
    animator->CrossFade("Open", 0.5f);  // half of Idle's 1 s
    EXPECT_TRUE(animator->IsInTransition(0));
    // 0.6 s outlasts the fade, so Open is the current state afterwards.
    StepFrames(30, 0.02f);
    EXPECT_TRUE(In("Open"));
    animator->Play("Missing");
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Missing"));
    // An undeclared parameter reads as 0 with a warning, and playing an unknown state likewise
    // only warns.
    EXPECT_EQ(animator->GetInteger("nope"), 0);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "nope"));
}

TEST_F(AnimatorTest, DestroyedByItsOwnEventStopsSafely) {
    listener->destroyOnEvent = true;
    animator->Play("Out");
    // 1.2 s passes the event at 1 s, and several frames follow the destruction.
    StepFrames(60, 0.02f);
    EXPECT_FALSE(animator);
    // A Ref to a destroyed object tests false but still reaches its fields through get(). One
    // entry shows that nothing fired after the destruction.
    EXPECT_EQ(listener.get()->halfway.size(), 1u);
}

TEST_F(AnimatorTest, ControllersAndClipsLoadFromABundle) {
    AssetBundleWriter w("anim/plane.bundle");
    w.AddText("plane", kPlane);
    w.AddText("door", R"({"length": 1, "curves": {"localPosition.x": [[0, 0], [1, 1]]}})");
    auto bundle = AssetBundle::LoadFromMemory(w.Build(false));
    ASSERT_TRUE(bundle);
    // Load finds the text asset by name in the bundle and parses it like Parse does, so the four
    // states of kPlane come back.
    auto loaded = AnimatorController::Load(*bundle, "plane");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->layers[0].states.size(), 4u);
    EXPECT_TRUE(AnimationClip::Load(*bundle, "door"));
    EXPECT_FALSE(AnimatorController::Load(*bundle, "missing"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "'missing' is not in bundle"));
    bundle->Unload(true);
}

TEST_F(AnimatorTest, BadControllersAreRefusedWithAReason) {
    // In turn: text that is not JSON, a default state that does not exist, a transition to an
    // unknown state, a condition on an undeclared parameter and an unknown parameter type.
    const char* bad[] = {
        "not json",
        R"({"layers": [{"states": [{"name": "A"}], "defaultState": "B"}]})",
        R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Z"}]}]})",
        R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "x"}]}]}]})",
        R"({"parameters": [{"name": "p", "type": "Vector"}]})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(AnimatorController::Parse("bad", text));
    }
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Animator controller 'bad' is not valid"));
}

TEST_F(AnimatorTest, LegacyAnimationPlaysClipsWithWrapModes) {
    auto go = GameObject::Create("Bob");
    auto anim = go->AddComponent<Animation>();
    auto bob = AnimationClip::Create("bob", 1.0f);
    bob->SetCurve("localPosition.y", AnimationCurve::Linear(0, 0, 1, 2));
    auto spin = AnimationClip::Create("spin", 0.5f);
    spin->SetCurve("localScale.x", AnimationCurve::Linear(0, 1, 0.5f, 3));
    spin->wrapMode = WrapMode::Loop;
    anim->AddClip(bob, "bob");
    anim->AddClip(spin, "spin");
    EXPECT_FALSE(anim->isPlaying());
    ASSERT_TRUE(anim->Play("bob"));
    StepFrames(25, 0.02f);
    EXPECT_TRUE(anim->IsPlaying("bob"));
    // Halfway through the 1 s clip the line from 0 to 2 stands at 1.
    EXPECT_NEAR(go->transform()->localPosition().y, 1.0f, 1e-4f);
    StepFrames(30, 0.02f);
    EXPECT_FALSE(anim->isPlaying());  // Once ends at the clip's length
    // A clip that has ended leaves its last value in place.
    EXPECT_NEAR(go->transform()->localPosition().y, 2.0f, 1e-4f);

    anim->Play("spin");
    StepFrames(30, 0.02f);  // 0.6 s: a loop and a fifth
    EXPECT_TRUE(anim->IsPlaying("spin"));
    // Starting a clip replaces the one that was playing.
    EXPECT_FALSE(anim->IsPlaying("bob"));
    // 0.6 s wraps to 0.1 s in the 0.5 s clip: 1 + 2 * 0.1 / 0.5 = 1.4.
    EXPECT_NEAR(go->transform()->localScale().x, 1.4f, 1e-3f);
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(anim->Play("nothing"));
    // A curve can only be bound to a property path the clip supports; others are refused.
    EXPECT_FALSE(bob->SetCurve("color.r", AnimationCurve()));
}

TEST_F(AnimatorTest, ClipsParseFromText) {
    // A key is [time, value] or [time, value, inTangent, outTangent].
    auto clip = AnimationClip::Parse("door", R"({"length": 2, "wrapMode": "PingPong",
        "curves": {"localEulerAngles.y": [[0, 0], [2, 90, 45, 45]]},
        "events": [{"time": 1, "function": "OnHalfway", "int": 3}]})");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->wrapMode, WrapMode::PingPong);
    ASSERT_EQ(clip->curves().size(), 1u);
    EXPECT_FLOAT_EQ(clip->curves()[0].second.Evaluate(2), 90.0f);
    ASSERT_EQ(clip->events.size(), 1u);
    // Added beside the Listener, because a clip's events go to components of the object that plays
    // it.
    auto anim = animator->gameObject()->AddComponent<Animation>();
    anim->AddClip(clip, "door");
    anim->Play("door");
    StepFrames(60, 0.02f);
    // 1.2 s of play passes the event at 1 s once.
    EXPECT_EQ(listener->halfway, std::vector<int>{3});
    // An unknown wrap mode, an unsupported property and a key without a value each make the whole
    // clip fail.
    EXPECT_FALSE(AnimationClip::Parse("bad", R"({"wrapMode": "Sometimes"})"));
    EXPECT_FALSE(AnimationClip::Parse("bad", R"({"curves": {"alpha": [[0, 1]]}})"));
    EXPECT_FALSE(AnimationClip::Parse("bad", R"({"curves": {"localScale.x": [[0]]}})"));
}

TEST_F(AnimatorTest, TweenEasesByACurveOverItsTimeSpan) {
    auto go = GameObject::Create("Mover");
    // The curve spans 2 units of its own time; halfway through the tween reads it at 1.
    AnimationCurve curve({Keyframe(0, 0, 0, 0), Keyframe(1, 0.9f, 0, 0), Keyframe(2, 1, 0, 0)});
    Tween::Move(go->transform(), Vector3(10, 0, 0), 1.0f).SetEase(curve);
    StepFrames(30, 1.0f / 60.0f);
    // After 0.5 s of 1 s the curve is read at 1 and gives 0.9, so x is 9. The flat tangents at
    // that key keep the value inside the tolerance even one frame off.
    EXPECT_NEAR(go->transform()->position().x, 9.0f, 0.05f);
    StepFrames(40, 1.0f / 60.0f);
    // 70 frames are past the end, where the curve's last value of 1 puts the object on its target.
    EXPECT_NEAR(go->transform()->position().x, 10.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
