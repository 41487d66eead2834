#pragma once
// HorizontalOrVerticalLayoutGroup: places children one after another along
// one axis with spacing; across it, each child is aligned within the padding.
// With childControl* the group sets the children's sizes (from their
// preferred sizes plus a share of the surplus by flexible size); with
// childForceExpand* every child counts as flexible.
#include "engine/reflect/Reflect.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::UI {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

    REFLECT(HorizontalOrVerticalLayoutGroup, "engine.UI.HorizontalOrVerticalLayoutGroup", LayoutGroup,
            FIELD(spacing), FIELD(childForceExpandWidth), FIELD(childForceExpandHeight), FIELD(childControlWidth),
            FIELD(childControlHeight), FIELD(childScaleWidth), FIELD(childScaleHeight), FIELD(reverseArrangement))

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
    float ScaleOf(const RectTransform& child, int axis) const;
};

}  // namespace engine::UI
