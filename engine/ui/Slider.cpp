/*
 * Keeps a value within its limits and converts between it, the anchors that show it and the
 * pointer position that sets it. A press or drag becomes a fraction of an area, then a value
 * through SetNormalizedValue, and ends in Set like every other change. Set stores the value, moves
 * the visuals and then notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::UI {

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // Needed even after Set, which returns early when the value stays put: with value 0.5 in 0..1,
    // a new minimum of -1 leaves 0.5 alone but moves its normalised position to 0.75.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, v));
}

void Slider::Set(float v, bool sendCallback) {
    // The limits are sorted, so a minimum above the maximum still gives a valid clamp range.
    float lo = std::min(minValue_, maxValue_);
    float hi = std::max(minValue_, maxValue_);
    float next = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers_) next = std::round(next);
    if (value_ == next) return;
    value_ = next;
    // Runs before the callback, so listeners see anchors that match the new value.
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (fillRect) {
        Vector2 min = fillRect->anchorMin();
        Vector2 max = fillRect->anchorMax();
        // References into the local copies, so only the slider's axis changes and the cross-axis
        // anchors are written back as they were.
        float& lo = a == 0 ? min.x : min.y;
        float& hi = a == 0 ? max.x : max.y;
        if (reverse()) {
            lo = 1 - n;
            hi = 1;
        } else {
            lo = 0;
            hi = n;
        }
        fillRect->SetAnchorMin(min);
        fillRect->SetAnchorMax(max);
    }
    if (handleRect) {
        Vector2 min = handleRect->anchorMin();
        Vector2 max = handleRect->anchorMax();
        // At n = 0.25 a reversed slider puts the handle at 0.75 and fills 0.75 to 1.
        float at = reverse() ? 1 - n : n;
        if (a == 0) {
            min.x = max.x = at;
        } else {
            min.y = max.y = at;
        }
        handleRect->SetAnchorMin(min);
        handleRect->SetAnchorMax(max);
    }
}

void Slider::UpdateDrag(const Vector2& screenPoint) {
    Ref<RectTransform> area;
    if (handleRect && handleRect->parent()) area = handleRect->parent().As<RectTransform>();
    if (!area && fillRect && fillRect->parent()) area = fillRect->parent().As<RectTransform>();
    if (!area) area = transform().As<RectTransform>();
    if (!area) return;
    Vector3 local = area->InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0));
    Rect r = area->rect();
    float size = axis() == 0 ? r.width : r.height;
    if (size <= 0) return;
    // With xMin -100 and width 200, a local x of -50 gives 50 / 200 = 0.25, or 0.75 once reversed.
    float t = axis() == 0 ? (local.x - r.xMin()) / size : (local.y - r.yMin()) / size;
    t = Mathf::Clamp01(t);
    SetNormalizedValue(reverse() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!isActiveAndEnabled() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
    UpdateDrag(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
    UpdateDrag(eventData.position);
}

void Slider::RemapReferences(const CloneMap& map) {
    fillRect = map.Remap(fillRect);
    handleRect = map.Remap(handleRect);
    // Repeated here because this override does not call the one in Selectable.
    targetGraphic = map.Remap(targetGraphic);
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::Slider)
