/*
 * Drives injected mouse and touch input through frames and checks which mouse callbacks reach
 * which scene object, and in what order. The fixture sets up an orthographic main camera and two
 * boxes, each with a recorder that appends a word per callback. Input is queued through
 * InputInjector and takes effect when StepFrames runs, so each test injects, steps, then compares
 * the recorded lists. The later tests cover what may stop a press from reaching a box: a blocker
 * function, a target destroyed in its own callback, and a UI panel in front.
 */
#include "engine/physics/PointerEvents.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/InputInjector.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Screen.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace engine {
namespace {

using testing::MakeBox;
namespace ui = testing::ui;

class MouseRecorder : public Behaviour {
public:
    std::vector<std::string> events;
    bool destroyOnDown = false;
    void OnMouseEnter() override { events.push_back("Enter"); }
    void OnMouseExit() override { events.push_back("Exit"); }
    void OnMouseDown() override {
        events.push_back("Down");
        // Runs last because it destroys this recorder along with its object; no member may be
        // touched after it.
        if (destroyOnDown) Object::DestroyImmediate(gameObject());
    }
    void OnMouseDrag() override { events.push_back("Drag"); }
    void OnMouseUp() override { events.push_back("Up"); }
    void OnMouseUpAsButton() override { events.push_back("Click"); }
};

class PointerEventsTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1000, 1000);
        auto camGo = GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->transform()->SetPosition({0, 0, -10});
        auto cam = camGo->AddComponent<Camera>();
        cam->orthographic = true;
        // 100 pixels a unit: the box at x 0 covers 450..550, the other at x 3 covers 750..850.
        cam->orthographicSize = 5;
        a = MakeBox("A", {0, 0, 0}, {1, 1, 1})->gameObject()->AddComponent<MouseRecorder>();
        b = MakeBox("B", {3, 0, 0}, {1, 1, 1})->gameObject()->AddComponent<MouseRecorder>();
    }
    Ref<MouseRecorder> a, b;
};

TEST_F(PointerEventsTest, PressAndReleaseOnTheSameObjectIsAClick) {
    // The move gets a frame of its own, so hovering is settled before the button goes down.
    InputInjector::MouseMove({500, 500});
    StepFrames(1);
    InputInjector::MouseDown(0);
    StepFrames(1);
    InputInjector::MouseUp(0);
    StepFrames(1);
    EXPECT_EQ(a->events, (std::vector<std::string>{"Enter", "Down", "Drag", "Up", "Click"}));
    EXPECT_TRUE(b->events.empty());
}

TEST_F(PointerEventsTest, ReleaseElsewhereIsNoClickAndDragKeepsGoingToThePressedObject) {
    InputInjector::TouchBegin(0, {500, 500});
    StepFrames(1);
    InputInjector::TouchMove(0, {800, 500});
    StepFrames(1);
    InputInjector::TouchEnd(0, {800, 500});
    StepFrames(1);
    // One Drag falls before Exit and one after it: the pressed object stays the drag target while
    // the pointer is over B. Up still arrives, but without Click.
    EXPECT_EQ(a->events, (std::vector<std::string>{"Enter", "Down", "Drag", "Exit", "Drag", "Up"}));
    // B is hovered during the drag yet gets no Down or Up, as the press began on A.
    EXPECT_EQ(b->events, (std::vector<std::string>{"Enter"}));
}

TEST_F(PointerEventsTest, BlockerAndDestroyedTargetsAreSafe) {
    bool overUI = true;
    // The flag is captured by reference, so clearing it below unblocks the pointer without setting
    // a new blocker.
    PointerEvents::SetBlocker([&overUI] { return overUI; });
    InputInjector::Tap(0, {500, 500});
    StepFrames(3);
    EXPECT_TRUE(a->events.empty());
    overUI = false;
    a->destroyOnDown = true;
    InputInjector::MouseMove({500, 500});
    InputInjector::MouseDown(0);
    StepFrames(1);
    InputInjector::MouseUp(0);
    StepFrames(2);
    // The Ref turns false once its object is destroyed, so a must not be dereferenced from here
    // on.
    EXPECT_FALSE(a);
    EXPECT_FALSE(PointerEvents::pressed());
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
}

TEST_F(PointerEventsTest, APressOverTheUIIsNotAPressOnTheObjectBelowWhenSoSet) {
    auto canvas = ui::CreateCanvas("Windows");
    ui::CreateImage("Panel", canvas, {500, 500}, {200, 200});
    // The engine's default sends presses through the UI.
    InputInjector::Tap(0, {500, 500});
    StepFrames(3);
    EXPECT_EQ(std::count(a->events.begin(), a->events.end(), "Down"), 1);
    PointerEvents::SetIgnoreWhenOverUI(true);
    // Only A's list is cleared. B has had no press so far, so its count of 1 at the end comes from
    // the tap at x 800.
    a->events.clear();
    // First a press away from the panel, then one on it: each is judged where it lands.
    InputInjector::Tap(0, {800, 500});
    StepFrames(3);
    InputInjector::Tap(0, {500, 500});
    StepFrames(3);
    EXPECT_EQ(std::count(a->events.begin(), a->events.end(), "Down"), 0);
    EXPECT_EQ(std::count(b->events.begin(), b->events.end(), "Down"), 1);
}

}  // namespace
}  // namespace engine
