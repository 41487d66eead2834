/*
 * Moves a content rect inside a view in response to drags, the wheel and direct position setting,
 * and reports each new position. Both rects are measured in the view's local space, and
 * CalculateOffset turns them into the correction that brings content back in bounds. Drag handlers
 * place the content at once; LateUpdate then samples its velocity while dragging, and springs or
 * coasts it after release. Movement ends in NotifyIfMoved, which compares with the last reported
 * position so that repeated calls raise no duplicate event.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine::UI {

namespace {
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

Ref<RectTransform> ScrollRect::viewRect() const {
    return viewport ? viewport : transform().As<RectTransform>();
}

ScrollRect::Bounds2 ScrollRect::ViewBounds() const {
    auto vr = viewRect();
    if (!vr) return {};
    Rect r = vr->rect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds2 ScrollRect::ContentBounds() const {
    auto vr = viewRect();
    if (!content || !vr) return {};
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    Vector2 mn(Mathf::Infinity, Mathf::Infinity);
    Vector2 mx(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    // All four corners are folded in because content may be rotated or scaled relative to the
    // view.
    for (const auto& c : corners) {
        Vector3 p = vr->InverseTransformPoint(c);
        mn = Vector2::Min(mn, Vector2(p.x, p.y));
        mx = Vector2::Max(mx, Vector2(p.x, p.y));
    }
    Bounds2 b{mn, mx};
    // Content smaller than the view counts as view-sized around its pivot.
    Bounds2 view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        // For content 60 high in a view of 100 with pivot 1, the missing 40 all goes below and the
        // top edge stays put.
        float excess = At(view.size(), axis) - At(b.size(), axis);
        if (excess <= 0) continue;
        float pivot = At(content->pivot(), axis);
        At(b.min, axis) -= excess * pivot;
        At(b.max, axis) += excess * (1 - pivot);
    }
    return b;
}

// Returns what must be added, after a move by `delta`, to close a gap at an edge. With a view of 0
// to 100 and content at 10 to 210, the left gap gives x = -10. Content bounds are at least
// view-sized, so beyond rounding only one side of an axis can have a gap.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds2 view = ViewBounds();
    Bounds2 c = ContentBounds();
    if (horizontal) {
        float mn = c.min.x + delta.x;
        float mx = c.max.x + delta.x;
        float maxOffset = view.max.x - mx;
        float minOffset = view.min.x - mn;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        float mn = c.min.y + delta.y;
        float mx = c.max.y + delta.y;
        float maxOffset = view.max.y - mx;
        float minOffset = view.min.y - mn;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

// Damps an overshoot so that it grows ever more slowly and stays below viewSize: 100 past the edge
// of a view of 100 gives about 35.5.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}

// An axis that may not scroll keeps its present coordinate, whatever the caller computed.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (!content) return;
    Vector2 current = content->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position.x != current.x || position.y != current.y) content->SetAnchoredPosition(position);
}

float ScrollRect::horizontalNormalizedPosition() const {
    Bounds2 view = ViewBounds();
    Bounds2 c = ContentBounds();
    // With nothing hidden the ratio below would divide by about zero, so the answer is just one
    // end or the other.
    if (c.size().x <= view.size().x || Mathf::Approximately(c.size().x, view.size().x)) {
        return view.min.x > c.min.x ? 1.0f : 0.0f;
    }
    return (view.min.x - c.min.x) / (c.size().x - view.size().x);
}

float ScrollRect::verticalNormalizedPosition() const {
    Bounds2 view = ViewBounds();
    Bounds2 c = ContentBounds();
    if (c.size().y <= view.size().y || Mathf::Approximately(c.size().y, view.size().y)) {
        return view.min.y > c.min.y ? 1.0f : 0.0f;
    }
    return (view.min.y - c.min.y) / (c.size().y - view.size().y);
}

// The second call measures the bounds again after the first has moved the content. Each call
// notifies, so a change on both axes can raise two events.
void ScrollRect::SetNormalizedPosition(const Vector2& v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!content) return;
    Bounds2 view = ViewBounds();
    Bounds2 c = ContentBounds();
    float hidden = At(c.size(), axis) - At(view.size(), axis);
    // Content 300 wide in a view of 100 hides 200, so 0.5 puts its left edge 100 before the
    // view's.
    float contentMin = At(view.min, axis) - value * hidden;
    Vector2 local = ToVector2(content->localPosition());
    float newPos = At(local, axis) + contentMin - At(c.min, axis);
    if (std::abs(At(local, axis) - newPos) > 0.01f) {
        At(local, axis) = newPos;
        content->SetLocalPosition(Vector3(local.x, local.y, content->localPosition().z));
        // Otherwise leftover speed would carry the content away from the position just set.
        At(velocity_, axis) = 0;
    }
    NotifyIfMoved();
}

// Pressing stops a coasting list at once, before any drag begins.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
    auto vr = viewRect();
    Vector3 local = vr->InverseTransformPoint(Vector3(eventData.position.x, eventData.position.y, 0));
    pointerStartLocal_ = Vector2(local.x, local.y);
    contentStartPosition_ = content->anchoredPosition();
    // Starts the velocity sampling here, so the first sample in LateUpdate holds no movement from
    // before the drag.
    framePosition_ = contentStartPosition_;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) {
        return;
    }
    auto vr = viewRect();
    Vector3 local = vr->InverseTransformPoint(Vector3(eventData.position.x, eventData.position.y, 0));
    // Measured from the start of the drag rather than the last event, so clamping builds up no
    // error and the content stays matched to the pointer.
    Vector2 delta = Vector2(local.x, local.y) - pointerStartLocal_;
    Vector2 position = contentStartPosition_ + delta;
    // Bounds are those of the content where it is now, so the move is passed relative to the
    // current position.
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Bounds2 view = ViewBounds();
        // The offset has already snapped the position to the edge; this gives back a damped part
        // of the overshoot. Dragging 100 too far in a view of 100 leaves about 35.5 showing.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.size().y);
    }
    SetContentAnchoredPosition(position);
    NotifyIfMoved();
}

// Works while disabled too, so a drag can't stay stuck. The velocity is kept for LateUpdate to
// coast with.
void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content) return;
    Vector2 delta = eventData.scrollDelta;
    // Down is negative on a wheel, and down should move the content up.
    delta.y *= -1;
    // With a single scrolling axis, the stronger of the two wheel directions drives it.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may overshoot here, as LateUpdate springs it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
    NotifyIfMoved();
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    // A view drawn at no size (a window kept at scale zero while hidden) has no bounds to keep
    // its content in: measured through the screen, every position would look out of bounds.
    if (auto vr = viewRect()) {
        const Vector3 scale = vr->lossyScale();
        if (std::abs(scale.x) < 1e-6f || std::abs(scale.y) < 1e-6f) return;
    }
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0) && dt > 0) {
        Vector2 position = content->anchoredPosition();
        // Axes are handled apart, so one can spring back while the other coasts.
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                // SmoothDamp updates the speed it is given, so it is stored again to carry into
                // the next frame.
                float speed = At(velocity_, axis);
                float smooth = elasticity;
                At(position, axis) = Mathf::SmoothDamp(At(content->anchoredPosition(), axis),
                                                       At(content->anchoredPosition(), axis) + At(offset, axis), speed,
                                                       smooth, Mathf::Infinity, dt);
                // Small speeds are cut to zero so that the motion comes to an end.
                if (std::abs(speed) < 1) speed = 0;
                At(velocity_, axis) = speed;
            } else if (inertia) {
                // The power makes slowing independent of frame rate: at rate 0.25, two half-second
                // frames each halve the speed, as much as one full second.
                At(velocity_, axis) *= std::pow(decelerationRate, dt);
                if (std::abs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            position += CalculateOffset(position - content->anchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        Vector2 newVelocity = (content->anchoredPosition() - framePosition_) / dt;
        // Blending smooths out uneven pointer movement: a frame of 0.02 s moves the velocity 20%
        // of the way to the new sample.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
    }
    // Must follow the sampling above, which needs the previous frame's position.
    framePosition_ = content->anchoredPosition();
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    if (!content) return;
    Vector2 now = content->anchoredPosition();
    if (hasPrev_ && now.x == prevPosition_.x && now.y == prevPosition_.y) return;
    // The first call only records a starting position and raises no event.
    bool first = !hasPrev_;
    // Stored before the listeners run, so one that moves the content again is compared with this
    // position and not an older one.
    prevPosition_ = now;
    hasPrev_ = true;
    if (!first) onValueChanged.Invoke(normalizedPosition());
}

// Passes both references through the clone map, so they follow whatever it substitutes for them.
void ScrollRect::RemapReferences(const CloneMap& map) {
    content = map.Remap(content);
    viewport = map.Remap(viewport);
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::ScrollRect)
