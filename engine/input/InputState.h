#pragma once
// InputState: the state behind Input and the queue InputInjector fills.
// Internal to engine/input; other code goes through Input and InputInjector.
#include <bitset>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

struct InputEvent {
    enum class Type {
        TouchBegin,
        TouchMove,
        TouchEnd,
        TouchCancel,
        MouseMove,
        MouseDown,
        MouseUp,
        Scroll,
        KeyDown,
        KeyUp
    };
    Type type;
    // Finger id, mouse button or key code.
    int id = 0;
    Vector2 value;
    int tapCount = 1;
};

class InputState {
public:
    static constexpr int kMouseButtons = 7;
    static constexpr int kKeySlots = 512;

    static InputState& Get();

    void Push(const InputEvent& event) { pending_.push_back(event); }
    void BeginFrame(float unscaledDeltaTime);
    void Reset() { *this = InputState(); }

    struct TrackedTouch {
        Touch touch;
        float sinceChange = 0.0f;
    };

    std::vector<TrackedTouch> touches;
    std::bitset<kMouseButtons> mouseHeld, mouseDown, mouseUp;
    std::bitset<kKeySlots> keyHeld, keyDown, keyUp;
    Vector2 mousePosition;
    Vector2 scrollDelta;
    bool touchSupported = true;
    bool multiTouchEnabled = true;
    bool simulateMouseWithTouches = true;

private:
    // Channels that already changed this frame: later events on them wait.
    struct Blocked {
        std::vector<int> fingers;
        // Fingers that moved this frame: an end waits so that Moved is seen.
        std::vector<int> movedFingers;
        std::bitset<kMouseButtons> buttons;
        std::bitset<kKeySlots> keys;
    };

    // False when the event must wait for the next frame.
    bool Apply(const InputEvent& e, Blocked& blocked);
    bool ApplyTouch(const InputEvent& e, Blocked& blocked);
    TrackedTouch* FindTouch(int fingerId);
    void PressMouse(int button);
    void ReleaseMouse(int button);

    std::vector<InputEvent> pending_;
    float frameDeltaTime_ = 0.0f;
    // The finger standing in for mouse button 0, or -1.
    int mouseFinger_ = -1;
};

}  // namespace engine
