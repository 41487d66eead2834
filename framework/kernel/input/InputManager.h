#pragma once
// InputManager: turns the engine's pointer and keyboard input into framework events: begin,
// move, hold, end and click of one pointer; move, hold and end of a multi-touch; a scale value
// from a two-finger pinch or the mouse wheel; key down, up and hold. A component on the persistent
// object "InputManager", made on first use.
//
//   InputManager::AddClickListener(InputManager::OnTouchHandle(this, &MapView::OnClick));
//   InputManager::RemoveClickListener(InputManager::OnTouchHandle(this, &MapView::OnClick));
//
// Where touch input is supported (phones) it reads the touches, otherwise the left mouse button
// and the scroll wheel; keys in both cases. Listener sets call in the order added; a handler
// added twice is called twice; a removal takes out its most recent registration.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"
#include "engine/signal/Action.h"
#include "engine/signal/Event.h"
#include "framework/kernel/input/MulTouchData.h"

namespace GameFrame {

class InputManager : public engine::Behaviour {
public:
    // x and y of the pointer in screen pixels.
    using OnTouchHandle = engine::Action<float, float>;
    using OnTouchDebugHandle = engine::Action<const std::string&>;
    using OnMulTouchHandle = engine::Action<int32_t, const std::vector<MulTouchData>&>;
    using OnMulTouchEndHandle = engine::Action<>;
    using OnScaleHandle = engine::Action<float>;
    using OnKeyHandle = engine::Action<engine::KeyCode>;
    using OnKeyHoldHandle = engine::Action<const std::vector<engine::KeyCode>&>;

    // The one instance: found or made (with its persistent object) when none is alive.
    static engine::Ref<InputManager> Instance();

    static void AddClickListener(OnTouchHandle handler) { Instance()->ClickEvent.Add(std::move(handler)); }
    static void RemoveClickListener(const OnTouchHandle& handler) { Instance()->ClickEvent.Remove(handler); }
    static void AddTouchBeginListener(OnTouchHandle handler) { Instance()->TouchBeginEvent.Add(std::move(handler)); }
    static void RemoveTouchBeginListener(const OnTouchHandle& handler) { Instance()->TouchBeginEvent.Remove(handler); }
    static void AddTouchMoveListener(OnTouchHandle handler) { Instance()->TouchMoveEvent.Add(std::move(handler)); }
    static void RemoveTouchMoveListener(const OnTouchHandle& handler) { Instance()->TouchMoveEvent.Remove(handler); }
    static void AddTouchHoldListener(OnTouchHandle handler) { Instance()->TouchHoldEvent.Add(std::move(handler)); }
    static void RemoveTouchHoldListener(const OnTouchHandle& handler) { Instance()->TouchHoldEvent.Remove(handler); }
    static void AddTouchEndListener(OnTouchHandle handler) { Instance()->TouchEndEvent.Add(std::move(handler)); }
    static void RemoveTouchEndListener(const OnTouchHandle& handler) { Instance()->TouchEndEvent.Remove(handler); }
    static void AddTouchDebugListener(OnTouchDebugHandle handler) { Instance()->TouchDebugEvent.Add(std::move(handler)); }
    static void RemoveTouchDebugListener(const OnTouchDebugHandle& handler) {
        Instance()->TouchDebugEvent.Remove(handler);
    }
    // Accepted, but never called: a multi-touch has no begin event.
    static void AddMulTouchBeginListener(OnMulTouchHandle handler) {
        Instance()->MulTouchBeginEvent.Add(std::move(handler));
    }
    static void RemoveMulTouchBeginListener(const OnMulTouchHandle& handler) {
        Instance()->MulTouchBeginEvent.Remove(handler);
    }
    static void AddMulTouchMoveListener(OnMulTouchHandle handler) { Instance()->MulTouchMoveEvent.Add(std::move(handler)); }
    static void RemoveMulTouchMoveListener(const OnMulTouchHandle& handler) {
        Instance()->MulTouchMoveEvent.Remove(handler);
    }
    static void AddMulTouchHoldListener(OnMulTouchHandle handler) { Instance()->MulTouchHoldEvent.Add(std::move(handler)); }
    static void RemoveMulTouchHoldListener(const OnMulTouchHandle& handler) {
        Instance()->MulTouchHoldEvent.Remove(handler);
    }
    static void AddMulTouchEndListener(OnMulTouchEndHandle handler) { Instance()->MulTouchEndEvent.Add(std::move(handler)); }
    static void RemoveMulTouchEndListener(const OnMulTouchEndHandle& handler) {
        Instance()->MulTouchEndEvent.Remove(handler);
    }
    static void AddScaleListener(OnScaleHandle handler) { Instance()->ScaleEvent.Add(std::move(handler)); }
    static void RemoveScaleListener(const OnScaleHandle& handler) { Instance()->ScaleEvent.Remove(handler); }
    static void AddKeyDownListener(OnKeyHandle handler) { Instance()->KeyDownEvent.Add(std::move(handler)); }
    static void RemoveKeyDownListener(const OnKeyHandle& handler) { Instance()->KeyDownEvent.Remove(handler); }
    static void AddKeyUpListener(OnKeyHandle handler) { Instance()->KeyUpEvent.Add(std::move(handler)); }
    static void RemoveKeyUpListener(const OnKeyHandle& handler) { Instance()->KeyUpEvent.Remove(handler); }
    static void AddKeyHoldListener(OnKeyHoldHandle handler) { Instance()->KeyHoldEvent.Add(std::move(handler)); }
    static void RemoveKeyHoldListener(const OnKeyHoldHandle& handler) { Instance()->KeyHoldEvent.Remove(handler); }

    float MouseX() const { return touchX_; }
    float MouseY() const { return touchY_; }
    int32_t MulTouchLen() const { return mulTouchLen_; }
    engine::KeyCode LastKey() const { return lastKey_; }
    const std::vector<engine::KeyCode>& HeldKeys() const { return heldKeys_; }
    const std::vector<MulTouchData>& MulTouchList() const { return mulTouchList_; }
    const std::string& DebugText() const { return debugText_; }
    float ScaleValue() const { return scaleValue_; }

    // Drops every handler of the fourteen listener sets; pointer and key state stay.
    void Shutdown();
    // Shuts the input manager down when it was made (the kernel's GameFrameHooks::clearInputCallbacks,
    // installed by the app); nothing otherwise.
    static void ShutdownIfMade();

    // Forgets the remembered instance (its object goes with the test's engine).
    static void ResetForTests() { instance_ = nullptr; }

    engine::Event<float, float> TouchBeginEvent;
    engine::Event<float, float> TouchHoldEvent;
    engine::Event<float, float> TouchMoveEvent;
    engine::Event<float, float> TouchEndEvent;
    engine::Event<float, float> ClickEvent;
    engine::Event<const std::string&> TouchDebugEvent;
    engine::Event<int32_t, const std::vector<MulTouchData>&> MulTouchBeginEvent;
    engine::Event<int32_t, const std::vector<MulTouchData>&> MulTouchHoldEvent;
    engine::Event<int32_t, const std::vector<MulTouchData>&> MulTouchMoveEvent;
    engine::Event<> MulTouchEndEvent;
    engine::Event<float> ScaleEvent;
    engine::Event<engine::KeyCode> KeyUpEvent;
    engine::Event<const std::vector<engine::KeyCode>&> KeyHoldEvent;
    engine::Event<engine::KeyCode> KeyDownEvent;

protected:
    void Update() override;

private:
    enum class KeyEventKind { Down, Up };

    void PollInput();
    void PollTouches();
    void PollMouse();
    // The keyboard events of this frame, in the order a GUI event stream would bring them.
    void PollKeys();
    void OnKeyEvent(KeyEventKind kind, engine::KeyCode code);
    void DispatchKeyHold();

    static inline engine::Ref<InputManager> instance_;

    float touchX_ = 0.0f;
    float touchY_ = 0.0f;
    engine::KeyCode lastKey_ = engine::KeyCode::None;
    std::vector<engine::KeyCode> heldKeys_;
    engine::Vector3 pressPosition_;
    int32_t mulTouchLen_ = 0;
    std::vector<MulTouchData> mulTouchList_;
    std::string debugText_;
    float lastX_ = 0.0f;
    float lastY_ = 0.0f;
    float scaleValue_ = 0.0f;
};

}  // namespace GameFrame
