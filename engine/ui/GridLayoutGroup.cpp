/*
 * Computes the size a grid asks for and places its children in equal cells. The horizontal input
 * pass derives column counts and the vertical one row counts, both from the number of children and
 * the constraint. SetCellsAlongAxis then sizes the children on axis 0 and positions them in both
 * directions on axis 1, because the cell counts can depend on width and height together. The
 * horizontal passes therefore have to come before the vertical ones.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine::UI {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(rectChildren_.size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = count();
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up so that a partly filled column counts: 7 children in 3 rows need 3 columns.
        // Taking off 0.001 keeps a float error in an exact division from adding a column.
        minColumns = preferredColumns = static_cast<int>(std::ceil(n / static_cast<float>(count()) - 0.001f));
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 7 children give 3 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    // Each column brings one spacing, and the last has no gap after it: 3 columns of 100 with
    // spacing 10 take 330 - 10 = 320 plus padding.
    SetLayoutInputForAxis(padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          padding.horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(rectChildren_.size());
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(n / static_cast<float>(count()) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = count();
    } else {
        // The row count follows from the current width, so the width must be final before this
        // pass.
        float width = RectSize(0);
        // One spacing is added to the width because the last cell needs no gap: 320 wide with
        // cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The 0.001 keeps an exact fit
        // from being rounded down to 2.
        int cellCountX = std::max(
            1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(n / static_cast<float>(cellCountX)));
    }
    float minSpace = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    int n = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        // Sizes are set with the horizontal pass so the vertical one only moves.
        for (RectTransform* child : rectChildren_) {
            child->SetAnchorMin(Vector2(0, 1));
            child->SetAnchorMax(Vector2(0, 1));
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    // With no children the clamps below would get an upper bound of 0 under a lower bound of 1,
    // which std::clamp does not allow.
    if (n == 0) return;
    float width = RectSize(0);
    float height = RectSize(1);
    int cellCountX = 1;
    int cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = count();
        cellCountY = static_cast<int>(std::ceil(n / static_cast<float>(cellCountX) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = count();
        cellCountX = static_cast<int>(std::ceil(n / static_cast<float>(cellCountY) - 0.001f));
    } else {
        if (cellSize.x + spacing.x <= 0) {
            // Cells that do not advance always fit, and dividing by their step would fail, so the
            // count is just a large number that the clamps below cut down.
            cellCountX = 1000000;
        } else {
            cellCountX = std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                                 (cellSize.x + spacing.x))));
        }
        if (cellSize.y + spacing.y <= 0) {
            cellCountY = 1000000;
        } else {
            cellCountY = std::max(1, static_cast<int>(std::floor((height - padding.vertical() + spacing.y + 0.001f) /
                                                                 (cellSize.y + spacing.y))));
        }
    }
    // Relies on the order of the Corner values: the remainder picks right over left and the
    // quotient lower over upper, so LowerRight (3) gives 1 and 1.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, n);
        // Reduces the counts to the cells really used, so that alignment and mirroring work on the
        // occupied block: 7 children with room for 3 by 5 cells use 3 by 3.
        actualY = std::clamp(cellCountY, 1, static_cast<int>(std::ceil(n / static_cast<float>(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, n);
        actualX = std::clamp(cellCountX, 1, static_cast<int>(std::ceil(n / static_cast<float>(cellsPerMainAxis))));
    }
    Vector2 required(actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y);
    Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int posX, posY;
        if (startAxis == Axis::Horizontal) {
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        // Mirrors the column within the used block: of 3 columns, 0 becomes 2.
        if (cornerX == 1) posX = actualX - 1 - posX;
        if (cornerY == 1) posY = actualY - 1 - posY;
        SetChildAlongAxis(*rectChildren_[i], 0, start.x + (cellSize.x + spacing.x) * posX, cellSize.x);
        SetChildAlongAxis(*rectChildren_[i], 1, start.y + (cellSize.y + spacing.y) * posY, cellSize.y);
    }
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::GridLayoutGroup)
