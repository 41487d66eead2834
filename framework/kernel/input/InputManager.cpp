/*
 * Polls the engine's input once per frame and raises the matching framework events. Update handles
 * the pointer first, from touches or from the mouse, and then the keyboard. Gestures are
 * recognised by comparing the current frame with state kept from earlier ones: the press position
 * decides a click, the previous touch list gives the pinch, and the list of held keys tells a new
 * press from a repeat. Handlers run synchronously inside these polls, so the order of the steps is
 * the order listeners see.
 */
#include "engine/core/StaticState.h"
#include "framework/kernel/input/InputManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

namespace GameFrame {

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

const char* PhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
        case TouchPhase::Canceled: return "Canceled";
    }
    return "";
}

float Distance(const MulTouchData& a, const MulTouchData& b) { return Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

// Keyboard keys only: the mouse buttons (Mouse0 and up) bring no keyboard events.
constexpr int kLastKeyboardCode = static_cast<int>(KeyCode::Mouse0) - 1;

}  // namespace

engine::Ref<InputManager> InputManager::Instance() {
    // The remembered component counts only while it still has a game object. Otherwise an object
    // of that name is looked up before one is created, and GetOrAddComponent avoids a second
    // component on it.
    if (instance_ && instance_->gameObject()) return instance_;
    engine::Ref<engine::GameObject> go = engine::GameObject::Find("InputManager");
    if (!go) go = engine::GameObject::Create("InputManager");
    instance_ = go->GetOrAddComponent<InputManager>();
    engine::Object::DontDestroyOnLoad(go);
    return instance_;
}

void InputManager::ShutdownIfMade() {
    // Tests instance_ directly because Instance() would create the manager just to clear it.
    if (instance_ && instance_->gameObject()) instance_->Shutdown();
}

// A newly added event has to be cleared here too, or its handlers outlive the shutdown.
void InputManager::Shutdown() {
    TouchBeginEvent.Clear();
    TouchHoldEvent.Clear();
    TouchMoveEvent.Clear();
    TouchEndEvent.Clear();
    ClickEvent.Clear();
    TouchDebugEvent.Clear();
    MulTouchBeginEvent.Clear();
    MulTouchHoldEvent.Clear();
    MulTouchMoveEvent.Clear();
    MulTouchEndEvent.Clear();
    ScaleEvent.Clear();
    KeyUpEvent.Clear();
    KeyHoldEvent.Clear();
    KeyDownEvent.Clear();
}

void InputManager::Update() {
    PollInput();
    PollKeys();
}

void InputManager::PollInput() {
    if (Input::touchSupported()) {
        PollTouches();
    } else {
        PollMouse();
    }
}

void InputManager::PollTouches() {
    const int count = Input::touchCount();
    std::vector<engine::Touch> touches;
    touches.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) touches.push_back(Input::GetTouch(i));

    if (count == 1) {
        const engine::Touch& touch = touches[0];
        const float x = touch.position.x;
        const float y = touch.position.y;
        // Set for a single touch as well, so the first frame without touches raises
        // MulTouchEndEvent after one finger too.
        mulTouchLen_ = 1;
        touchX_ = x;
        touchY_ = y;
        switch (touch.phase) {
            case TouchPhase::Began:
                pressPosition_ = engine::Vector3(x, y, 0.0f);
                TouchBeginEvent.Invoke(x, y);
                break;
            case TouchPhase::Ended:
                TouchEndEvent.Invoke(x, y);
                // The click follows the end event and needs a release less than one pixel from the
                // press: from (100, 200) to (100.6, 200.6) is about 0.85 and clicks, while (101,
                // 200) is exactly 1 and does not.
                if (Vector2::Distance({pressPosition_.x, pressPosition_.y}, {x, y}) < 1.0f) ClickEvent.Invoke(x, y);
                break;
            case TouchPhase::Moved:
                TouchMoveEvent.Invoke(x, y);
                break;
            case TouchPhase::Stationary:
                TouchHoldEvent.Invoke(x, y);
                break;
            // A cancelled touch raises neither an end nor a click.
            case TouchPhase::Canceled:
                break;
        }
    } else if (count >= 2) {
        // Keeps the positions from the last pass through this branch, which the pinch needs,
        // before the list is rebuilt.
        const std::vector<MulTouchData> previous = std::move(mulTouchList_);
        mulTouchLen_ = 0;
        mulTouchList_ = {};
        bool moved = false;
        for (int i = 0; i < count; ++i) {
            const engine::Touch& touch = touches[static_cast<size_t>(i)];
            // Lifted and cancelled fingers are left out, so the stored index can skip numbers: if
            // touch 0 has ended, the list starts with index 1. With fewer than two fingers left,
            // neither move nor hold is raised.
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) continue;
            ++mulTouchLen_;
            mulTouchList_.push_back({i, touch.position.x, touch.position.y});
            if (touch.phase == TouchPhase::Moved) moved = true;
        }
        if (mulTouchLen_ >= 2) {
            // Handlers get a copy, so one that changes input state cannot change what others see.
            const std::vector<MulTouchData> list = mulTouchList_;
            if (moved) {
                MulTouchMoveEvent.Invoke(mulTouchLen_, list);
                // A pinch needs an earlier pair to compare with, so the first frame of a gesture
                // gives no scale. Without scale listeners scaleValue_ is not updated here.
                if (ScaleEvent.Count() > 0 && previous.size() >= 2) {
                    // Only the first two listed fingers count. If their distance grows from 200 to
                    // 250 pixels the value is (250 - 200) / 50 = 1; closing fingers give a
                    // negative value.
                    scaleValue_ = (Distance(list[0], list[1]) - Distance(previous[0], previous[1])) / 50.0f;
                    if (scaleValue_ != 0.0f) ScaleEvent.Invoke(scaleValue_);
                }
            } else {
                MulTouchHoldEvent.Invoke(mulTouchLen_, list);
            }
        }
    } else if (mulTouchLen_ >= 1) {
        // Reset before the event, so it is raised once and handlers already read a length of 0.
        mulTouchLen_ = 0;
        MulTouchEndEvent.Invoke();
    }

    // Built even without debug listeners, because DebugText() hands it out as well.
    debugText_ = "len:" + std::to_string(count) + " enable:" + std::to_string(mulTouchLen_) + "\r\n";
    for (const engine::Touch& touch : touches) debugText_ += std::string(PhaseName(touch.phase)) + "\r\n";
    if (TouchDebugEvent.Count() > 0) TouchDebugEvent.Invoke(debugText_);
}

void InputManager::PollMouse() {
    const engine::Vector3 mouse = Input::mousePosition();
    // One chain, so a frame raises one stage of the button at most: a press goes before a release,
    // and a release before a held button.
    if (Input::GetMouseButtonDown(0)) {
        touchX_ = mouse.x;
        touchY_ = mouse.y;
        lastX_ = touchX_;
        lastY_ = touchY_;
        pressPosition_ = engine::Vector3(mouse.x, mouse.y, 0.0f);
        TouchBeginEvent.Invoke(touchX_, touchY_);
    } else if (Input::GetMouseButtonUp(0)) {
        touchX_ = mouse.x;
        touchY_ = mouse.y;
        // On the mouse path the click comes before the end.
        if (Vector2::Distance({pressPosition_.x, pressPosition_.y}, {mouse.x, mouse.y}) < 1.0f) {
            ClickEvent.Invoke(touchX_, touchY_);
        }
        lastX_ = touchX_;
        lastY_ = touchY_;
        TouchEndEvent.Invoke(touchX_, touchY_);
    } else if (Input::GetMouseButton(0)) {
        // The old position must be saved before the new one is read, since comparing the two tells
        // hold from move: x going from 300 to 300 with y unchanged is a hold, 300 to 302 is a
        // move.
        lastX_ = touchX_;
        lastY_ = touchY_;
        touchX_ = mouse.x;
        touchY_ = mouse.y;
        if (touchX_ == lastX_ && touchY_ == lastY_) {
            TouchHoldEvent.Invoke(touchX_, touchY_);
        } else {
            TouchMoveEvent.Invoke(touchX_, touchY_);
        }
    }
    // Read apart from the button, so scrolling also works during a drag. The wheel value is passed
    // on as it is, without the division used for a pinch.
    const float wheel = Input::mouseScrollDelta().y;
    if (wheel != 0.0f) {
        scaleValue_ = wheel;
        ScaleEvent.Invoke(wheel);
    }
}

void InputManager::PollKeys() {
    // The engine reports key state per frame: its presses and releases become one down or up
    // event each (presses first), and a frame with keys held but nothing new brings one
    // auto-repeat of the latest key, as a held key's repeats would.
    bool any = false;
    for (int code = 1; code <= kLastKeyboardCode; ++code) {
        if (Input::GetKeyDown(static_cast<KeyCode>(code))) {
            OnKeyEvent(KeyEventKind::Down, static_cast<KeyCode>(code));
            any = true;
        }
    }
    // A separate pass keeps releases after all presses. If B goes down in the frame A goes up, the
    // hold lists are {A, B} and then {B}, with no empty moment between.
    for (int code = 1; code <= kLastKeyboardCode; ++code) {
        if (Input::GetKeyUp(static_cast<KeyCode>(code))) {
            OnKeyEvent(KeyEventKind::Up, static_cast<KeyCode>(code));
            any = true;
        }
    }
    // The repeated key is already in heldKeys_, so this leads to a hold event and no second
    // KeyDownEvent.
    if (!any && !heldKeys_.empty()) OnKeyEvent(KeyEventKind::Down, heldKeys_.back());
}

void InputManager::OnKeyEvent(KeyEventKind kind, KeyCode code) {
    if (code == KeyCode::None) return;
    lastKey_ = code;
    if (kind == KeyEventKind::Down) {
        // A key enters the list once, in press order, which is why back() is the latest key still
        // held.
        if (std::find(heldKeys_.begin(), heldKeys_.end(), code) == heldKeys_.end()) {
            heldKeys_.push_back(code);
            KeyDownEvent.Invoke(code);
        }
    } else {
        // Raised before the key is removed, so a handler still finds it in HeldKeys().
        KeyUpEvent.Invoke(code);
        const auto it = std::find(heldKeys_.begin(), heldKeys_.end(), code);
        if (it != heldKeys_.end()) heldKeys_.erase(it);
    }
    // Runs after each key event, not once per frame: two keys pressed together give a hold with
    // the first key, then one with both.
    if (!heldKeys_.empty()) DispatchKeyHold();
}

void InputManager::DispatchKeyHold() {
    if (KeyHoldEvent.Count() == 0) return;
    // Handlers get a copy, so the list they are given stays the same even if heldKeys_ changes
    // during the calls.
    const std::vector<KeyCode> held = heldKeys_;
    KeyHoldEvent.Invoke(held);
}

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::InputManager::ResetForTests)
