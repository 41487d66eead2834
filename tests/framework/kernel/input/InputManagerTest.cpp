/*
 * Injects touches, mouse actions and keys into the engine and checks which events InputManager
 * raises, frame by frame. Listeners turn each event into a short text and append it to one shared
 * list, so a comparison covers the order of events as well as their values. An injected action is
 * seen only when Step runs the next frame. Since listeners for nearly all events are attached in
 * many tests, an exact match also proves that nothing else was raised.
 */
#include "framework/kernel/input/InputManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "framework/kernel/core/GameFrameHooks.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::Input;
using engine::InputInjector;
using engine::KeyCode;
using engine::Vector2;
using Events = std::vector<std::string>;

std::string Num(float v) {
    const float rounded = std::round(v * 100.0f) / 100.0f;
    std::string text = std::to_string(rounded);
    // std::to_string writes a decimal point here, so the trimming stops there at the latest and
    // cannot eat the zeros of 100.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// Keeps the order of the list, so a test that compares this text also checks the order in which
// held keys are reported.
std::string Keys(const std::vector<KeyCode>& keys) {
    std::string text;
    for (KeyCode k : keys) text += (text.empty() ? "" : ",") + std::to_string(static_cast<int>(k));
    return text;
}

class InputManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Listeners and pointer state are static or live on a lasting object, so they are reset on
        // both sides of each test to keep one test's handlers out of the next.
        InputManager::ResetForTests();
        GameFrameHooks::ResetForTests();
    }
    void TearDown() override {
        InputManager::ResetForTests();
        GameFrameHooks::ResetForTests();
        EngineTest::TearDown();
    }

    // The handler captures the fixture and the bare name pointer. Callers pass string literals,
    // which outlive it, but it must not be called once the fixture is gone.
    InputManager::OnTouchHandle Touch(const char* name) {
        return InputManager::OnTouchHandle(
            [this, name](float x, float y) { events.push_back(std::string(name) + " " + Num(x) + "," + Num(y)); });
    }
    // Writes the count, then id@x,y for each touch: two fingers at (0,0) and (150,0) give "mulmove
    // 2 0@0,0 1@150,0".
    InputManager::OnMulTouchHandle MulTouch(const char* name) {
        return InputManager::OnMulTouchHandle([this, name](int32_t count, const std::vector<MulTouchData>& list) {
            std::string text = std::string(name) + " " + std::to_string(count);
            for (const auto& t : list) text += " " + std::to_string(t.id) + "@" + Num(t.x) + "," + Num(t.y);
            events.push_back(text);
        });
    }
    InputManager::OnKeyHandle Key(const char* name) {
        return InputManager::OnKeyHandle(
            [this, name](KeyCode k) { events.push_back(std::string(name) + " " + std::to_string(static_cast<int>(k))); });
    }

    // The touch debug listener is not among these; its own test adds it.
    void ListenToEverything() {
        InputManager::AddTouchBeginListener(Touch("begin"));
        InputManager::AddTouchMoveListener(Touch("move"));
        InputManager::AddTouchHoldListener(Touch("hold"));
        InputManager::AddTouchEndListener(Touch("end"));
        InputManager::AddClickListener(Touch("click"));
        InputManager::AddMulTouchBeginListener(MulTouch("mulbegin"));
        InputManager::AddMulTouchMoveListener(MulTouch("mulmove"));
        InputManager::AddMulTouchHoldListener(MulTouch("mulhold"));
        InputManager::AddMulTouchEndListener(InputManager::OnMulTouchEndHandle([this] { events.push_back("mulend"); }));
        InputManager::AddScaleListener(InputManager::OnScaleHandle([this](float s) { events.push_back("scale " + Num(s)); }));
        InputManager::AddKeyDownListener(Key("down"));
        InputManager::AddKeyUpListener(Key("up"));
        InputManager::AddKeyHoldListener(InputManager::OnKeyHoldHandle(
            [this](const std::vector<KeyCode>& keys) { events.push_back("keyhold " + Keys(keys)); }));
    }
    // One frame; returns what it raised.
    Events Step() {
        // Cleared before the frame, so the result holds this frame's events and none from earlier
        // steps.
        events.clear();
        StepFrames(1);
        return events;
    }

    Events events;
};

TEST_F(InputManagerTest, InstanceLivesOnOnePersistentObject) {
    engine::Ref<InputManager> first = InputManager::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject()->name(), "InputManager");
    EXPECT_EQ(InputManager::Instance(), first);
    // The reset clears state but keeps the object, so the same instance is returned afterwards.
    InputManager::ResetForTests();
    EXPECT_EQ(InputManager::Instance(), first);
}

TEST_F(InputManagerTest, ATapOnAPhone) {
    Input::SetTouchSupported(true);
    ListenToEverything();
    InputInjector::TouchBegin(0, {100, 200});
    EXPECT_EQ(Step(), Events{"begin 100,200"});
    EXPECT_EQ(InputManager::Instance()->MulTouchLen(), 1);
    // The begin frame raises no hold; holding starts with the next frame and repeats on each frame
    // while the finger rests.
    EXPECT_EQ(Step(), Events{"hold 100,200"});
    EXPECT_EQ(Step(), Events{"hold 100,200"});
    InputInjector::TouchEnd(0, {100, 200});
    // For a touch, end comes before click; the mouse has them the other way round. The extra
    // parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Step(), (Events{"end 100,200", "click 100,200"}));
    // Comes one frame after the lift, when no touch is left, and is raised once: the frame after
    // it is empty.
    EXPECT_EQ(Step(), Events{"mulend"});
    EXPECT_EQ(InputManager::Instance()->MulTouchLen(), 0);
    EXPECT_EQ(Step(), Events{});
    EXPECT_FLOAT_EQ(InputManager::Instance()->MouseX(), 100.0f);
    EXPECT_FLOAT_EQ(InputManager::Instance()->MouseY(), 200.0f);
}

TEST_F(InputManagerTest, ADragIsAClickOnlyWhenItEndsWithinAPixelOfItsStart) {
    struct Case {
        Vector2 end;
        bool click;
    };
    // The start is (10,10). Ending at (10.5,10.5) still clicks, while (11,10), exactly one pixel
    // away, does not, so the limit itself is excluded.
    const Case cases[] = {{{10.5f, 10.5f}, true}, {{10.0f, 10.0f}, true}, {{11.0f, 10.0f}, false}, {{40.0f, 50.0f}, false}};
    for (bool touch : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(touch ? "touch " : "mouse ") + Num(c.end.x) + "," + Num(c.end.y));
            // Every case needs a fresh engine and manager, or the pointer state and click listener
            // of the case before would carry over.
            RestartEngine();
            InputManager::ResetForTests();
            Input::SetTouchSupported(touch);
            InputManager::AddClickListener(Touch("click"));
            if (touch) {
                InputInjector::TouchBegin(0, {10, 10});
                Step();
                // Moves far away before coming to the end point, which shows that only the start
                // and end positions decide, not the path between.
                InputInjector::TouchMove(0, {60, 60});
                Step();
                InputInjector::TouchMove(0, c.end);
                Step();
                InputInjector::TouchEnd(0, c.end);
            } else {
                InputInjector::MouseMove({10, 10});
                InputInjector::MouseDown(0);
                Step();
                InputInjector::MouseMove({60, 60});
                Step();
                InputInjector::MouseMove(c.end);
                Step();
                InputInjector::MouseUp(0);
            }
            const Events last = Step();
            // Click is the only listener attached, so any event in the releasing frame is the
            // click.
            EXPECT_EQ(!last.empty(), c.click);
        }
    }
}

TEST_F(InputManagerTest, ACancelledTouchNeitherEndsNorClicks) {
    Input::SetTouchSupported(true);
    ListenToEverything();
    InputInjector::TouchBegin(0, {5, 5});
    Step();
    InputInjector::TouchCancel(0);
    // The finger never moved, so a normal lift here would have given both end and click; a cancel
    // gives only the later mulend.
    EXPECT_EQ(Step(), Events{});
    EXPECT_EQ(Step(), Events{"mulend"});
}

TEST_F(InputManagerTest, TwoFingersHoldThenMoveAndPinch) {
    Input::SetTouchSupported(true);
    ListenToEverything();
    InputInjector::TouchBegin(0, {0, 0});
    InputInjector::TouchBegin(1, {100, 0});
    // Two touches that begin in the same frame are reported as mulhold, and the single-touch begin
    // is not raised.
    EXPECT_EQ(Step(), Events{"mulhold 2 0@0,0 1@100,0"});
    EXPECT_EQ(Step(), Events{"mulhold 2 0@0,0 1@100,0"});
    InputInjector::TouchMove(1, {150, 0});
    // Scale is the change in finger distance divided by 50: from 100 to 150 gives 1, and from 150
    // to 50 gives -2 below. The sign tells spreading from pinching.
    EXPECT_EQ(Step(), (Events{"mulmove 2 0@0,0 1@150,0", "scale 1"}));
    InputInjector::TouchMove(1, {50, 0});
    EXPECT_EQ(Step(), (Events{"mulmove 2 0@0,0 1@50,0", "scale -2"}));
    EXPECT_FLOAT_EQ(InputManager::Instance()->ScaleValue(), -2.0f);
    // One finger lifts: a single active touch raises nothing this frame.
    InputInjector::TouchEnd(0, {0, 0});
    EXPECT_EQ(Step(), Events{});
    // Only the finger still down is counted; the one lifted in this frame is not.
    EXPECT_EQ(InputManager::Instance()->MulTouchLen(), 1);
}

TEST_F(InputManagerTest, TheFirstMultiTouchMoveHasNoScale) {
    Input::SetTouchSupported(true);
    ListenToEverything();
    InputInjector::TouchBegin(0, {0, 0});
    Step();
    InputInjector::TouchBegin(1, {100, 0});
    InputInjector::TouchMove(0, {10, 0});
    // Frame one had a single finger, so there is no earlier distance to compare with, and the move
    // comes without a scale.
    EXPECT_EQ(Step(), Events{"mulmove 2 0@10,0 1@100,0"});
}

TEST_F(InputManagerTest, ThreeFingersScaleByTheFirstTwo) {
    Input::SetTouchSupported(true);
    ListenToEverything();
    InputInjector::TouchBegin(0, {0, 0});
    InputInjector::TouchBegin(1, {0, 100});
    InputInjector::TouchBegin(2, {500, 500});
    Step();
    InputInjector::TouchMove(2, {900, 900});
    InputInjector::TouchMove(1, {0, 200});
    // The distance between fingers 0 and 1 grows from 100 to 200, giving 100 / 50 = 2. The third
    // finger's long move appears in the list but has no effect on the scale.
    EXPECT_EQ(Step(), (Events{"mulmove 3 0@0,0 1@0,200 2@900,900", "scale 2"}));
}

TEST_F(InputManagerTest, ScaleIsComputedOnlyWithScaleListeners) {
    Input::SetTouchSupported(true);
    InputManager::AddMulTouchMoveListener(MulTouch("mulmove"));
    InputInjector::TouchBegin(0, {0, 0});
    InputInjector::TouchBegin(1, {100, 0});
    Step();
    InputInjector::TouchMove(1, {200, 0});
    Step();
    // The same spread from 100 to 200 would give 2 with a scale listener attached; without one the
    // value stays at 0.
    EXPECT_FLOAT_EQ(InputManager::Instance()->ScaleValue(), 0.0f);
}

TEST_F(InputManagerTest, TouchDebugTextDescribesEveryTouch) {
    Input::SetTouchSupported(true);
    std::vector<std::string> texts;
    InputManager::AddTouchDebugListener(InputManager::OnTouchDebugHandle([&](const std::string& t) { texts.push_back(t); }));
    InputInjector::TouchBegin(0, {0, 0});
    InputInjector::TouchBegin(1, {10, 0});
    Step();
    InputInjector::TouchEnd(1, {10, 0});
    Step();
    Step();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "len:2 enable:2\r\nBegan\r\nBegan\r\n");
    // In the lifting frame len still counts the ended touch while enable counts only those still
    // down; one frame later both are 1. Each touch adds a line with its phase.
    EXPECT_EQ(texts[1], "len:2 enable:1\r\nStationary\r\nEnded\r\n");
    EXPECT_EQ(texts[2], "len:1 enable:1\r\nStationary\r\n");
    EXPECT_EQ(InputManager::Instance()->DebugText(), texts[2]);
}

TEST_F(InputManagerTest, MousePressHoldMoveAndRelease) {
    Input::SetTouchSupported(false);
    ListenToEverything();
    InputInjector::MouseMove({10, 20});
    InputInjector::MouseDown(0);
    EXPECT_EQ(Step(), Events{"begin 10,20"});
    EXPECT_EQ(Step(), Events{"hold 10,20"});
    InputInjector::MouseMove({15, 20});
    EXPECT_EQ(Step(), Events{"move 15,20"});
    // Returns to half a pixel from the press position, so the release below still counts as a
    // click.
    InputInjector::MouseMove({10.5f, 20});
    EXPECT_EQ(Step(), Events{"move 10.5,20"});
    InputInjector::MouseUp(0);
    // The mouse raises click before end, the reverse of a touch, and no mulend follows in the next
    // frame.
    EXPECT_EQ(Step(), (Events{"click 10.5,20", "end 10.5,20"}));
    EXPECT_EQ(Step(), Events{});
}

TEST_F(InputManagerTest, OtherMouseButtonsRaiseNothing) {
    Input::SetTouchSupported(false);
    ListenToEverything();
    InputInjector::MouseDown(1);
    // Only button 0 acts as the pointer; pressing or releasing button 1 gives neither begin nor
    // click.
    EXPECT_EQ(Step(), Events{});
    InputInjector::MouseUp(1);
    EXPECT_EQ(Step(), Events{});
}

TEST_F(InputManagerTest, TheWheelScalesByItsRawValueButtonOrNot) {
    Input::SetTouchSupported(false);
    ListenToEverything();
    InputInjector::Scroll({0, 0.5f});
    // The wheel value is passed on as it is, without the division by 50 used for pinching.
    EXPECT_EQ(Step(), Events{"scale 0.5"});
    InputInjector::MouseDown(0);
    InputInjector::Scroll({0, -1.0f});
    EXPECT_EQ(Step(), (Events{"begin 0,0", "scale -1"}));
    // The scroll lasts for one frame: the button is still held, but no scale is raised again.
    EXPECT_EQ(Step(), Events{"hold 0,0"});
}

TEST_F(InputManagerTest, HoldingKeysRaisesDownOnceHoldOnEachEventAndUpOnce) {
    ListenToEverything();
    // Expected texts are built from the enum values, so the test does not depend on the key codes'
    // numbers.
    const std::string a = std::to_string(static_cast<int>(KeyCode::A));
    const std::string b = std::to_string(static_cast<int>(KeyCode::B));
    InputInjector::KeyDown(KeyCode::A);
    // A new key raises down and keyhold in the same frame, unlike the pointer, whose hold waits
    // for the next frame.
    EXPECT_EQ(Step(), (Events{"down " + a, "keyhold " + a}));
    EXPECT_EQ(Step(), Events{"keyhold " + a});
    InputInjector::KeyDown(KeyCode::B);
    EXPECT_EQ(Step(), (Events{"down " + b, "keyhold " + a + "," + b}));
    InputInjector::KeyUp(KeyCode::A);
    // The released key is already gone from the held list when keyhold is raised. Once the last
    // key is up there is no keyhold at all, rather than one with an empty list.
    EXPECT_EQ(Step(), (Events{"up " + a, "keyhold " + b}));
    InputInjector::KeyUp(KeyCode::B);
    EXPECT_EQ(Step(), Events{"up " + b});
    EXPECT_EQ(Step(), Events{});
    // The last key is remembered even after its release, when the held list is empty.
    EXPECT_EQ(InputManager::Instance()->LastKey(), KeyCode::B);
    EXPECT_TRUE(InputManager::Instance()->HeldKeys().empty());
}

TEST_F(InputManagerTest, AHandlerAddedTwiceIsCalledTwiceAndRemovedOnceAtATime) {
    Input::SetTouchSupported(false);
    const InputManager::OnTouchHandle handler = Touch("begin");
    InputManager::AddTouchBeginListener(handler);
    InputManager::AddTouchBeginListener(handler);
    // Removing a handler that was never added changes nothing, so the press below still calls both
    // registrations.
    InputManager::RemoveTouchBeginListener(Touch("other"));
    InputInjector::MouseDown(0);
    EXPECT_EQ(Step().size(), 2u);
    InputInjector::MouseUp(0);
    // The release needs a frame of its own, so that the next press counts as a new begin.
    Step();
    InputManager::RemoveTouchBeginListener(handler);
    InputInjector::MouseDown(0);
    // One removal takes away one of the two registrations, so the handler is still called once.
    EXPECT_EQ(Step().size(), 1u);
}

TEST_F(InputManagerTest, ShutdownDropsEveryListenerButKeepsThePointerState) {
    Input::SetTouchSupported(false);
    ListenToEverything();
    InputInjector::MouseMove({7, 8});
    InputInjector::MouseDown(0);
    Step();
    // What the kernel's clearInputCallbacks hook runs when a game is left.
    InputManager::ShutdownIfMade();
    // With listeners attached, the release, the wheel and the key would each raise events, so an
    // empty frame shows that touch, scale and key handlers are all gone.
    InputInjector::MouseUp(0);
    InputInjector::Scroll({0, 1});
    InputInjector::KeyDown(KeyCode::Space);
    EXPECT_EQ(Step(), Events{});
    EXPECT_FLOAT_EQ(InputManager::Instance()->MouseX(), 7.0f);
    EXPECT_FLOAT_EQ(InputManager::Instance()->MouseY(), 8.0f);
    // Space was pressed after the shutdown, so the manager goes on tracking input without
    // listeners. The mouse position above dates from before it.
    EXPECT_EQ(InputManager::Instance()->LastKey(), KeyCode::Space);
}

}  // namespace
}  // namespace GameFrame
