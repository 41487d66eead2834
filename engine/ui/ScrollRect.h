#pragma once
// ScrollRect: a scroll view. The content rect moves inside the viewport when
// dragged or scrolled; released, it keeps moving with its velocity (inertia)
// and springs back inside the bounds (Elastic) or is held there (Clamped).
// Normalised position (0, 0) shows the bottom-left of the content, (1, 1)
// the top-right.
//
//   scroll->content = list;
//   scroll->SetVerticalNormalizedPosition(1);   // top
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"
#include "engine/signal/Event.h"
#include "engine/ui/EventHandlers.h"

namespace engine::UI {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    REFLECT_NESTED_ENUM(MovementType, "engine.UI.ScrollRect.MovementType", Unrestricted, Elastic, Clamped)

    ScrollRect() = default;
    ScrollRect(const ScrollRect&) = default;

    Ref<RectTransform> content;
    // Empty: the scroll view's own rect.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of velocity kept per second.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    Event<const Vector2&> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(const Vector2& v) { velocity_ = v; }
    bool isDragging() const { return dragging_; }
    void StopMovement() { velocity_ = Vector2::zero(); }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(const Vector2& v);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    Ref<RectTransform> viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void RemapReferences(const CloneMap& map) override;

    REFLECT(ScrollRect, "engine.UI.ScrollRect", void, FIELD(horizontal), FIELD(vertical), FIELD(movementType),
            FIELD(elasticity), FIELD(inertia), FIELD(decelerationRate), FIELD(scrollSensitivity))

protected:
    void LateUpdate() override;

private:
    struct Bounds2 {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
    };
    Bounds2 ViewBounds() const;
    Bounds2 ContentBounds() const;
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    static float RubberDelta(float overStretching, float viewSize);
    void NotifyIfMoved();

    Vector2 velocity_;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    // Content position at the end of the previous LateUpdate, for the drag velocity.
    Vector2 framePosition_;
    bool dragging_ = false;
    bool scrolling_ = false;
    bool hasPrev_ = false;
};

}  // namespace engine::UI
