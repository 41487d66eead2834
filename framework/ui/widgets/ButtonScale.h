#pragma once
// ButtonScale: press feedback by scale. Shrinks the target while pressed (only when its
// control is interactable), optionally grows it while hovered, and in repeating mode leaves
// press and release alone and pulses on each OnHold call instead.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/EventHandlers.h"

namespace GameFrame {

class ButtonScale : public engine::Behaviour,
                    public engine::UI::IPointerEnterHandler,
                    public engine::UI::IPointerExitHandler,
                    public engine::UI::IPointerDownHandler,
                    public engine::UI::IPointerUpHandler {
public:
    ButtonScale() = default;
    ButtonScale(const ButtonScale&) = default;

    void OnEnable() override;
    void OnPointerEnter(engine::UI::PointerEventData& eventData) override;
    void OnPointerExit(engine::UI::PointerEventData& eventData) override;
    void OnPointerDown(engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(engine::UI::PointerEventData& eventData) override;

    void OnPress(bool pressed);
    void OnHover(bool over);
    // Captures the rest scale once per component life.
    void InitScale();
    // showPressed = whether the object's button (else its other selectable) is interactable.
    void SetInteractableFromSelectable();
    // One 0.1 s pulse to pressedScale and back to hoverScale; ignored outside repeating mode
    // and while a pulse runs.
    void OnHold();

    engine::Ref<engine::Transform> tweenTarget;
    bool showHover = false;
    float hoverDuration = 0.2f;
    bool showPressed = true;
    float pressedDuration = 0.1f;
    bool IsRepeating = false;

    void RemapReferences(const engine::CloneMap& map) override { tweenTarget = map.Remap(tweenTarget); }

    REFLECT(ButtonScale, "GameFrame.ButtonScale", void, FIELD(showHover), FIELD(hoverDuration), FIELD(showPressed),
            FIELD(pressedDuration), FIELD(IsRepeating))

private:
    void ScaleTo(const engine::Vector3& target, float duration);
    void PunchScale();
    void MarkTweenDone();

    engine::Vector3 hoverScale_{1, 1, 1};
    engine::Vector3 pressedScale_{0.8f, 0.8f, 0.8f};
    engine::Vector3 restScale_{1, 1, 1};
    bool isStarted_ = false;
    bool isPressed_ = false;
    bool holdReady_ = true;
};

}  // namespace GameFrame
