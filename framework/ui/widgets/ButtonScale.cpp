/*
 * Turns pointer events into scale tweens on one target transform. Press and hover multiply the
 * rest scale captured by InitScale and hand the result to ScaleTo. OnHold instead runs a two-stage
 * pulse, where the end of one tween starts the next and the end of the second allows a new pulse.
 */
#include "framework/ui/widgets/ButtonScale.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace GameFrame {

namespace {

engine::Vector3 Times(const engine::Vector3& a, const engine::Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

}  // namespace

void ButtonScale::OnEnable() { InitScale(); }

void ButtonScale::OnPointerEnter(engine::UI::PointerEventData&) { OnHover(true); }

void ButtonScale::OnPointerExit(engine::UI::PointerEventData&) { OnHover(false); }

void ButtonScale::OnPointerDown(engine::UI::PointerEventData&) {
    // Asked again on every press, so a control disabled since the last one gives no shrink; the
    // release reuses this answer.
    SetInteractableFromSelectable();
    if (!IsRepeating) OnPress(true);
}

void ButtonScale::OnPointerUp(engine::UI::PointerEventData&) {
    if (!IsRepeating) OnPress(false);
}

void ButtonScale::InitScale() {
    // Without this flag, enabling the object again in mid-tween would record a shrunken scale as
    // the rest scale.
    if (isStarted_) return;
    if (!tweenTarget) tweenTarget = transform();
    if (tweenTarget) restScale_ = tweenTarget->localScale();
    isStarted_ = true;
}

void ButtonScale::SetInteractableFromSelectable() {
    engine::Ref<engine::UI::Selectable> control = GetComponent<engine::UI::Button>();
    if (!control) control = GetComponent<engine::UI::Selectable>();
    showPressed = control && control->IsInteractable();
}

void ButtonScale::OnPress(bool pressed) {
    // Stored before the early return, so hover stays blocked during a press even when no press
    // tween runs.
    isPressed_ = pressed;
    if (!enabled() || !showPressed) return;
    InitScale();
    engine::Vector3 target = restScale_;
    if (pressed) {
        // A rest scale of 2 shrinks to 2 * 0.8 = 1.6.
        target = Times(restScale_, pressedScale_);
    } else {
        auto* system = engine::UI::EventSystem::current();
        if (system && system->currentSelectedGameObject() == gameObject()) target = Times(restScale_, hoverScale_);
    }
    ScaleTo(target, pressedDuration);
}

void ButtonScale::OnHover(bool over) {
    if (!enabled() || !showHover || isPressed_) return;
    InitScale();
    ScaleTo(over ? Times(restScale_, hoverScale_) : restScale_, hoverDuration);
}

void ButtonScale::OnHold() {
    if (!IsRepeating || !holdReady_) return;
    InitScale();
    holdReady_ = false;
    // The tween ends later, so the callback keeps a ref and tests it rather than relying on this.
    auto self = SelfRef<ButtonScale>();
    engine::Tween::Scale(tweenTarget, pressedScale_, 0.05f)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([self] {
            if (self) self->PunchScale();
        });
}

void ButtonScale::PunchScale() {
    auto self = SelfRef<ButtonScale>();
    engine::Tween::Scale(tweenTarget, hoverScale_, 0.05f)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([self] {
            if (self) self->MarkTweenDone();
        });
}

// Reached only after the second stage, so OnHold calls made during a pulse are dropped, not
// queued.
void ButtonScale::MarkTweenDone() { holdReady_ = true; }

void ButtonScale::ScaleTo(const engine::Vector3& target, float duration) {
    if (!tweenTarget) return;
    engine::Tween::Scale(tweenTarget, target, duration).SetEase(engine::Ease::InOutQuad);
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::ButtonScale)
