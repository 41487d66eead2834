/*
 * Feeds events through InputInjector and checks what Input reports after the next BeginFrame.
 * Injected events wait in a queue until a frame begins, so each test repeats one cycle: inject,
 * begin a frame, read. The touch phase and mouse button tests run tables whose steps pair an
 * injection callback with the state expected after it. Input is a set of static calls with one
 * shared state, so the order of frames inside a test matters and the fixture has to clear that
 * state around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"

namespace engine {
namespace {

class InputTest : public testing::Test {
protected:
    // Resetting before as well as after keeps out state left by other tests in the same process,
    // including switches such as multi-touch that a test here turns off.
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

// What finger 0 looks like after one BeginFrame; absent means no such touch.
struct FrameStep {
    // Runs before the frame's BeginFrame, so its events are due in this very frame.
    std::function<void()> inject;
    // False expects a touch count of 0 after the frame.
    bool present;
    // Compared only when present is true; the value in absent rows has no effect.
    TouchPhase phase;
};

// The frames run in order on one Input state, so a step also sees touches and queued events left
// by the steps before it.
struct PhaseCase {
    std::string name;
    std::vector<FrameStep> frames;
};

// Two different points, so that Move after Begin is a real displacement of (20, 20).
const Vector2 kP(10, 20);
const Vector2 kQ(30, 40);

// Lets a frame pass without new events, which brings out leftovers from the queue and the
// Stationary phase.
void Nothing() {}
void Begin() {
    InputInjector::TouchBegin(0, kP);
}
void Move() {
    InputInjector::TouchMove(0, kQ);
}
void End() {
    InputInjector::TouchEnd(0, kQ);
}

std::vector<PhaseCase> PhaseCases() {
    using P = TouchPhase;
    // The rule behind these rows is that a finger shows one phase per frame, and events that need
    // another phase wait. Begin, Move, Move, End in one batch give Began in frame 1, one Moved for
    // both moves in frame 2, Ended in frame 3 and no touch in frame 4. Likewise, the second of two
    // queued taps cannot begin until the first has shown Ended, so the pair takes four frames.
    return {
        {"tap between frames shows Began then Ended",
         {{[] { InputInjector::Tap(0, kP); }, true, P::Began},
          {Nothing, true, P::Ended},
          {Nothing, false, P::Ended}}},
        {"held finger is Stationary between moves",
         {{Begin, true, P::Began},
          {Nothing, true, P::Stationary},
          {Move, true, P::Moved},
          {Nothing, true, P::Stationary},
          {End, true, P::Ended},
          {Nothing, false, P::Ended}}},
        {"whole gesture in one batch spreads over frames",
         {{[] { Begin(), Move(), Move(), End(); }, true, P::Began},
          {Nothing, true, P::Moved},
          {Nothing, true, P::Ended},
          {Nothing, false, P::Ended}}},
        {"move then end in one frame show Moved, then Ended",
         {{Begin, true, P::Began},
          {[] { Move(), End(); }, true, P::Moved},
          {Nothing, true, P::Ended},
          {Nothing, false, P::Ended}}},
        {"cancel ends the touch",
         {{Begin, true, P::Began},
          {[] { InputInjector::TouchCancel(0); }, true, P::Canceled},
          {Nothing, false, P::Ended}}},
        {"two taps of one finger follow each other",
         {{[] { InputInjector::Tap(0, kP), InputInjector::Tap(0, kP); }, true, P::Began},
          {Nothing, true, P::Ended},
          {Nothing, true, P::Began},
          {Nothing, true, P::Ended},
          {Nothing, false, P::Ended}}},
        {"second Began for a finger that is down is ignored",
         {{Begin, true, P::Began}, {Begin, true, P::Stationary}}},
        {"events for an unknown finger are ignored",
         {{[] { Move(), End(), InputInjector::TouchCancel(0); }, false, P::Ended}}},
        {"events after BeginFrame wait for the next one",
         {{Nothing, false, P::Ended}, {Begin, true, P::Began}}},
    };
}

TEST_F(InputTest, TouchPhasesFollowTheFrameRules) {
    for (const PhaseCase& c : PhaseCases()) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, and some cases finish with the finger still down,
        // so each case needs its own reset.
        Input::Reset();
        for (size_t i = 0; i < c.frames.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i + 1));
            c.frames[i].inject();
            Input::BeginFrame();
            // A wrong count ends the whole test, because touch 0 and the frames that follow would
            // no longer mean what the table assumes.
            ASSERT_EQ(Input::touchCount(), c.frames[i].present ? 1 : 0);
            if (c.frames[i].present) {
                EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
                EXPECT_EQ(Input::GetTouch(0).phase, c.frames[i].phase);
            }
        }
    }
}

TEST_F(InputTest, MovesWithinAFrameMergeIntoOneDelta) {
    InputInjector::TouchBegin(0, Vector2(0, 0));
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero());
    InputInjector::TouchMove(0, Vector2(1, 0));
    InputInjector::TouchMove(0, Vector2(3, 4));
    // The delta is measured from the position shown in the previous frame, so the moves to (1, 0)
    // and (3, 4) come out as one step from (0, 0) to (3, 4).
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(3, 4));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(3, 4));
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero());
    // An end event carries a position too: from (3, 4) to (5, 4) leaves a delta of (2, 0) in the
    // Ended frame.
    InputInjector::TouchEnd(0, Vector2(5, 4));
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(2, 0));
}

TEST_F(InputTest, TouchDeltaTimeIsTimeSinceLastChange) {
    InputInjector::TouchBegin(0, kP);
    Input::BeginFrame(0.1f);
    // Nothing changes in this frame, so its 0.1 is carried over and added to the 0.1 of the frame
    // with the move, giving 0.2. The time of the Began frame is not included.
    Input::BeginFrame(0.1f);
    InputInjector::TouchMove(0, kQ);
    Input::BeginFrame(0.1f);
    EXPECT_NEAR(Input::GetTouch(0).deltaTime, 0.2f, 1e-6f);
}

TEST_F(InputTest, TouchesKeepTheOrderFingersWentDown) {
    // The larger id goes down first, so sorting by finger id would fail the checks below.
    InputInjector::TouchBegin(7, kP);
    // The third argument is the tap count read back below.
    InputInjector::TouchBegin(2, kQ, 2);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(1).tapCount, 2);
    InputInjector::TouchEnd(7, kP);
    Input::BeginFrame();
    // The first frame still shows finger 7 as Ended; the second removes it, and finger 2 moves
    // from index 1 to index 0.
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, GetTouchOutOfRangeReturnsAnInertTouch) {
    InputInjector::TouchBegin(0, kP);
    Input::BeginFrame();
    // With one touch only index 0 is valid, so 1 is the first index past the end.
    for (int index : {-1, 1, 100}) {
        SCOPED_TRACE(index);
        Touch t = Input::GetTouch(index);
        EXPECT_EQ(t.fingerId, -1);
        EXPECT_EQ(t.phase, TouchPhase::Canceled);
        EXPECT_EQ(t.position, Vector2::zero());
    }
}

TEST_F(InputTest, MultiTouchDisabledIgnoresExtraFingers) {
    Input::SetMultiTouchEnabled(false);
    InputInjector::TouchBegin(0, kP);
    // Finger 0 is already down, so this one must not be counted.
    InputInjector::TouchBegin(1, kQ);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 1);
    // Reset restores the switches as well as the touches.
    Input::Reset();
    EXPECT_TRUE(Input::multiTouchEnabled());
}

TEST_F(InputTest, MouseButtonFlagsLastOneFrame) {
    struct Step {
        std::function<void()> inject;
        // Down goes with held in the frame of the press, while up is set in the first frame where
        // held is false again.
        bool held, down, up;
    };
    // The rows share one state without a reset between them: the release in the third row needs
    // the press from the first.
    const Step steps[] = {
        {[] { InputInjector::MouseDown(1); }, true, true, false},
        {Nothing, true, false, false},
        {[] { InputInjector::MouseUp(1); }, false, false, true},
        {Nothing, false, false, false},
        // Pressed and released between two frames: Down in one frame, Up in the next.
        {[] { InputInjector::MouseDown(1), InputInjector::MouseUp(1); }, true, true, false},
        {Nothing, false, false, true},
        {Nothing, false, false, false},
    };
    int frame = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE("frame " + std::to_string(++frame));
        s.inject();
        Input::BeginFrame();
        EXPECT_EQ(Input::GetMouseButton(1), s.held);
        EXPECT_EQ(Input::GetMouseButtonDown(1), s.down);
        EXPECT_EQ(Input::GetMouseButtonUp(1), s.up);
        // The button is also visible as a key code, and the two views must agree in each frame.
        EXPECT_EQ(Input::GetKey(KeyCode::Mouse1), s.held);
        EXPECT_FALSE(Input::GetMouseButton(0));
    }
}

TEST_F(InputTest, KeyFlagsLastOneFrame) {
    InputInjector::KeyDown(KeyCode::Space);
    // Pressed and released before any frame, Space must still show Down and held in the first
    // frame and Up in the second. A is never released in that time, so it shows how a held key
    // loses only its Down flag.
    InputInjector::KeyUp(KeyCode::Space);
    InputInjector::KeyDown(KeyCode::A);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
    InputInjector::KeyUp(KeyCode::A);
    Input::BeginFrame();
    Input::BeginFrame();
    EXPECT_FALSE(Input::anyKey());
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, MouseKeyCodesDriveMouseButtons) {
    // A mouse key code sent as a key press must reach the same state as a mouse button press, so
    // both queries see it.
    InputInjector::KeyDown(KeyCode::Mouse0);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse0));
    EXPECT_TRUE(Input::anyKey());
}

TEST_F(InputTest, BadButtonsAndKeysAreIgnored) {
    InputInjector::MouseDown(-1);
    InputInjector::MouseDown(99);
    InputInjector::KeyDown(static_cast<KeyCode>(100000));
    // None must not register as a held key, or anyKey would be true below.
    InputInjector::KeyDown(KeyCode::None);
    Input::BeginFrame();
    EXPECT_FALSE(Input::anyKey());
    // Queries take the same bad values as the injections and answer false.
    EXPECT_FALSE(Input::GetMouseButton(99));
    EXPECT_FALSE(Input::GetMouseButtonDown(-1));
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(100000)));
}

TEST_F(InputTest, ScrollAccumulatesForOneFrame) {
    InputInjector::Scroll(Vector2(0, 1));
    InputInjector::Scroll(Vector2(0, 2));
    // Both scrolls fall into this frame and add up to 1 + 2 = 3; the next frame starts again from
    // zero.
    Input::BeginFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    Input::BeginFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2::zero());
}

TEST_F(InputTest, MousePositionFollowsMouseMoves) {
    InputInjector::MouseMove(Vector2(5, 6));
    InputInjector::MouseMove(Vector2(7, 8));
    // The moves are still queued here. Once the frame begins, the last one wins and z stays 0.
    EXPECT_EQ(Input::mousePosition(), Vector3::zero());
    Input::BeginFrame();
    EXPECT_EQ(Input::mousePosition(), Vector3(7, 8, 0));
}

TEST_F(InputTest, FirstFingerActsAsMouseButtonZero) {
    // Ids 3 and 4 show that the finger that went down first drives the mouse, not the finger with
    // id 0.
    InputInjector::TouchBegin(3, kP);
    InputInjector::TouchBegin(4, Vector2(500, 500));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
    InputInjector::TouchMove(4, Vector2(600, 600));
    // Both fingers move in this frame, and the mouse must follow finger 3 to (30, 40) and not
    // finger 4 to (600, 600).
    InputInjector::TouchMove(3, kQ);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(30, 40, 0));
    // The second finger lifting does not release the mouse.
    InputInjector::TouchEnd(4, Vector2(600, 600));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    InputInjector::TouchEnd(3, Vector2(1, 2));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The position of the lift is applied in the same frame as the release.
    EXPECT_EQ(Input::mousePosition(), Vector3(1, 2, 0));
    // A new first finger takes over.
    InputInjector::TouchBegin(4, kP);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, TouchesLeaveTheMouseAloneWhenSimulationIsOff) {
    Input::SetSimulateMouseWithTouches(false);
    InputInjector::Tap(0, kP);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // A tap shows its release one frame after its press, so a simulated Up could only appear now.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector3::zero());
}

TEST_F(InputTest, ResetDropsStateAndPendingEvents) {
    InputInjector::TouchBegin(0, kP);
    InputInjector::KeyDown(KeyCode::Return);
    Input::BeginFrame();
    // This press is still queued when Reset runs, while the touch and the key have already been
    // applied.
    InputInjector::MouseDown(0);
    Input::Reset();
    // Queued events show only after a frame begins, so without this call a press that survived
    // Reset would go unnoticed.
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::anyKey());
    EXPECT_TRUE(Input::simulateMouseWithTouches());
}

}  // namespace
}  // namespace engine
