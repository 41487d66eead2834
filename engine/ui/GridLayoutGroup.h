#pragma once
// GridLayoutGroup: children in cells of one size, filled row by row
// (startAxis Horizontal) or column by column, from the start corner. The
// number of columns (or rows) is fixed by the constraint or, when Flexible,
// as many as fit the group's rect.
//
//   grid->cellSize = {100, 100};
//   grid->spacing = {10, 10};
//   grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
//   grid->constraintCount = 3;
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::UI {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    REFLECT_NESTED_ENUM(Corner, "engine.UI.GridLayoutGroup.Corner", UpperLeft, UpperRight, LowerLeft, LowerRight)
    enum class Axis { Horizontal, Vertical };
    REFLECT_NESTED_ENUM(Axis, "engine.UI.GridLayoutGroup.Axis", Horizontal, Vertical)
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    REFLECT_NESTED_ENUM(Constraint, "engine.UI.GridLayoutGroup.Constraint", Flexible, FixedColumnCount,
                        FixedRowCount)

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize = Vector2(100, 100);
    Vector2 spacing = Vector2(0, 0);
    Constraint constraint = Constraint::Flexible;
    // Below 1 counts as 1.
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

    REFLECT(GridLayoutGroup, "engine.UI.GridLayoutGroup", LayoutGroup, FIELD(startCorner), FIELD(startAxis),
            FIELD(constraint), FIELD(constraintCount))

private:
    void SetCellsAlongAxis(int axis);
    int count() const { return constraintCount < 1 ? 1 : constraintCount; }
};

}  // namespace engine::UI
