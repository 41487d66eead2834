#pragma once
// LayoutGroup: base of the components that place their children (the active
// children with a rect transform, minus those whose LayoutElement ignores
// layout). Layout runs every frame after LateUpdate and on
// LayoutRebuilder::ForceRebuildLayoutImmediate: sizes are gathered children
// first, then placed parents first, the horizontal axis before the vertical.
// A placed child is anchored to the group's top-left corner.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine::UI {

class LayoutGroup : public Behaviour, public ILayoutElement {
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override = 0;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    Ref<RectTransform> rectTransform() const { return transform().As<RectTransform>(); }
    // The children this group places, in sibling order.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    REFLECT(LayoutGroup, "engine.UI.LayoutGroup", void, FIELD(padding), FIELD(childAlignment))

protected:
    void OnEnable() override;
    void OnDisable() override;

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Offset of content needing `requiredSpaceWithoutPadding` along `axis`, from the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child top-left and sets its position (and size when size >= 0) along one axis.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);
    float RectSize(int axis) const;

    std::vector<RectTransform*> rectChildren_;

private:
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine::UI
