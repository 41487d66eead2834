/*
 * Lays out five cells of 100 by 50 in a grid and compares their top-left corners with positions
 * worked out by hand. Most tests change the settings and then force a rebuild, since the cells are
 * placed only by a layout pass; the fitter test lets ordinary frames do it instead.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIRuntime.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace engine::UI {
namespace {

class GridLayoutGroupTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIRuntime::ResetForTests();
        auto canvas = engine::testing::ui::CreateCanvas();
        grid = GameObject::CreateUI("Grid", canvas->transform());
        rect = grid->transform().As<RectTransform>();
        rect->SetSizeDelta({340, 500});
        layout = grid->AddComponent<GridLayoutGroup>();
        layout->cellSize = {100, 50};
        layout->spacing = {20, 10};
        // The order is left, right, top, bottom, so the first cell starts at (10, 5).
        layout->padding = {10, 0, 5, 0};
        for (int i = 0; i < 5; ++i) {
            cells.push_back(GameObject::CreateUI("C", grid->transform())->transform().As<RectTransform>());
        }
    }

    // Top-left corner of a cell relative to the grid's top-left corner (y down).
    Vector2 CellTopLeft(int i) const {
        // The anchored position locates the pivot with y up, so the pivot's share of the size is
        // taken off and y is negated. With a centred pivot, a cell at (60, -30) gives 60 - 50 = 10
        // and -(-30 + 25) = 5. This holds only while the cells are anchored to the grid's top-left
        // corner.
        Vector2 ap = cells[i]->anchoredPosition();
        Vector2 size = cells[i]->sizeDelta();
        Vector2 pivot = cells[i]->pivot();
        return {ap.x - size.x * pivot.x, -(ap.y + size.y * (1 - pivot.y))};
    }

    Ref<GameObject> grid;
    Ref<RectTransform> rect;
    Ref<GridLayoutGroup> layout;
    // In child order, so an index here is also the cell's turn in the fill order while all
    // children are active.
    std::vector<Ref<RectTransform>> cells;
};

TEST_F(GridLayoutGroupTest, FillsRowsFromTheUpperLeftWithSpacingAndPadding) {
    struct Case {
        GridLayoutGroup::Constraint constraint;
        int count;
        std::vector<Vector2> expected;
    };
    // 340 wide with padding 10 fits (340 - 10 + 20) / 120 = 2 columns when flexible.
    const Case cases[] = {
        {GridLayoutGroup::Constraint::Flexible, 0, {{10, 5}, {130, 5}, {10, 65}, {130, 65}, {10, 125}}},
        {GridLayoutGroup::Constraint::FixedColumnCount, 3, {{10, 5}, {130, 5}, {250, 5}, {10, 65}, {130, 65}}},
        {GridLayoutGroup::Constraint::FixedRowCount, 1, {{10, 5}, {130, 5}, {250, 5}, {370, 5}, {490, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.constraint));
        layout->constraint = c.constraint;
        layout->constraintCount = c.count;
        // One column further adds 100 + 20 to x and one row further 50 + 10 to y. A fixed count
        // overrides the width: with one row the last cell starts at 490, beyond the 340 wide grid.
        LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(CellTopLeft(i), c.expected[i]) << "cell " << i;
            EXPECT_EQ(cells[i]->sizeDelta(), Vector2(100, 50));
        }
    }
}

TEST_F(GridLayoutGroupTest, StartCornerAndAxisChangeTheFillOrder) {
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 2;
    layout->startCorner = GridLayoutGroup::Corner::UpperRight;
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // The fill is mirrored within the two columns, so cell 0 takes the right one at 130.
    EXPECT_EQ(CellTopLeft(0), Vector2(130, 5));
    EXPECT_EQ(CellTopLeft(1), Vector2(10, 5));
    layout->startCorner = GridLayoutGroup::Corner::UpperLeft;
    layout->startAxis = GridLayoutGroup::Axis::Vertical;
    // The count is still 2, now meaning rows: cells 0 and 1 fill the first column downwards and
    // cell 2 opens the next.
    layout->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    EXPECT_EQ(CellTopLeft(1), Vector2(10, 65));
    EXPECT_EQ(CellTopLeft(2), Vector2(130, 5));
}

TEST_F(GridLayoutGroupTest, FitterSizesTheGridToItsRowsEachFrame) {
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 2;
    grid->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    StepFrames(1);
    // Three rows: 5 + 3 * 50 + 2 * 10.
    EXPECT_FLOAT_EQ(rect->rect().height, 175);
    // Seven cells in two columns need a fourth row: 5 + 4 * 50 + 3 * 10 = 235.
    GameObject::CreateUI("C", grid->transform());
    GameObject::CreateUI("C", grid->transform());
    StepFrames(1);
    EXPECT_FLOAT_EQ(rect->rect().height, 235);
}

TEST_F(GridLayoutGroupTest, InactiveChildrenTakeNoCell) {
    cells[0]->gameObject()->SetActive(false);
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 2;
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // Cell 1 moves up into the slot of the inactive cell 0, so no gap is left.
    EXPECT_EQ(CellTopLeft(1), Vector2(10, 5));
    EXPECT_EQ(CellTopLeft(2), Vector2(130, 5));
}

}  // namespace
}  // namespace engine::UI
