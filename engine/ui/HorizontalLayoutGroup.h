/*
 * Binds the shared layout code to a row: each override passes false for isVertical, so axis 0 runs
 * through the children in sequence and axis 1 is the cross axis.
 */
#pragma once
// HorizontalLayoutGroup: children left to right (right to left when reversed).
#include "engine/reflect/Reflect.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::UI {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() = default;
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;

    void CalculateLayoutInputHorizontal() override {
        // Runs before the sum because CalcAlongAxis reads rectChildren_; the vertical pass uses
        // the same list again.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }

    REFLECT(HorizontalLayoutGroup, "engine.UI.HorizontalLayoutGroup", HorizontalOrVerticalLayoutGroup)
};

}  // namespace engine::UI
