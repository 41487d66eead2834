#pragma once
// Slider: a value between minValue and maxValue, shown by a fill rect and a
// handle rect (their anchors follow the normalised value), set by pressing or
// dragging along it.
//
//   slider->SetValue(owned / float(needed));
//   slider->onValueChanged += [](float v) { ... };
#include "engine/core/RectTransform.h"
#include "engine/reflect/Reflect.h"
#include "engine/signal/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::UI {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    REFLECT_NESTED_ENUM(Direction, "engine.UI.Slider.Direction", LeftToRight, RightToLeft, BottomToTop, TopToBottom)

    Slider() = default;
    Slider(const Slider&) = default;

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    Event<float> onValueChanged;

    float minValue() const { return minValue_; }
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);

    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers); onValueChanged when it changes.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }

    void RemapReferences(const CloneMap& map) override;

    REFLECT(Slider, "engine.UI.Slider", Selectable, FIELD(direction))

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    void Set(float v, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(const Vector2& screenPoint);
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool reverse() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

}  // namespace engine::UI
