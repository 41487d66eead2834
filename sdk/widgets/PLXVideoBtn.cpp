/*
 * Routes a pointer click by the button's state, and gives the alternative click event the same
 * lifetime as the button.
 */
#include "sdk/widgets/PLXVideoBtn.h"

#include "engine/platform/Log.h"

namespace GameFrame {

// The copy gets a new, empty event, so listeners added to the source do not fire for it.
PLXVideoBtn::PLXVideoBtn(const PLXVideoBtn& other)
    : engine::UI::Button(other), state(other.state), TSonClick_(std::make_shared<engine::Event<>>()) {}

void PLXVideoBtn::OnPointerClick(engine::UI::PointerEventData& eventData) {
    if (state == BtnState::Active) {
        engine::UI::Button::OnPointerClick(eventData);
    } else if (state == BtnState::ActiveNotClick) {
        // The local pointer keeps the event alive if a listener replaces or resets the member
        // during Invoke.
        if (std::shared_ptr<engine::Event<>> event = TSonClick_) event->Invoke();
    }
}

void PLXVideoBtn::OnSubmit() {
    Press();
    engine::Log::Info("PLXVideoBtn+OnSubmit");
}

void PLXVideoBtn::OnDestroy() {
    engine::UI::Button::OnDestroy();
    if (TSonClick_) TSonClick_->Clear();
    TSonClick_.reset();
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::PLXVideoBtn)
