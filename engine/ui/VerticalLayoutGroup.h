/*
 * Maps the four layout steps onto the base class's axis methods: axis 0 for horizontal, 1 for
 * vertical, with true as the second argument throughout.
 */
#pragma once
// VerticalLayoutGroup: children top to bottom (bottom to top when reversed).
#include "engine/reflect/Reflect.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::UI {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() = default;
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;

    void CalculateLayoutInputHorizontal() override {
        // The override replaces LayoutGroup's own step, so that is called by name before the width
        // is calculated.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }

    REFLECT(VerticalLayoutGroup, "engine.UI.VerticalLayoutGroup", HorizontalOrVerticalLayoutGroup)
};

}  // namespace engine::UI
