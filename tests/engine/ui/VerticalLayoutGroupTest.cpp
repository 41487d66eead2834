/*
 * Tests how a vertical layout group places and sizes its rows. The fixture makes a list of 300 x
 * 1000 with three rows, 100, 50 and 80 high, and the tests change the group's settings, run a
 * layout pass and compare edges and sizes. Two helpers turn anchored positions into distances from
 * the list's top and left edges. Settings must be in place before the pass, since the expected
 * numbers come out of it.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace engine::UI {
namespace {

class VerticalLayoutGroupTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIRuntime::ResetForTests();
        auto canvas = engine::testing::ui::CreateCanvas();
        list = GameObject::CreateUI("List", canvas->transform());
        rect = list->transform().As<RectTransform>();
        rect->SetSizeDelta({300, 1000});
        layout = list->AddComponent<VerticalLayoutGroup>();
        layout->spacing = 10;
        // In the order left, right, top, bottom, as the expected edges show: the first row starts
        // 5 from the left and 20 from the top.
        layout->padding = {5, 5, 20, 0};
        layout->childForceExpandHeight = false;
        // With height neither controlled nor expanded, the rows keep the heights given below.
        layout->childControlHeight = false;
        for (float h : {100.0f, 50.0f, 80.0f}) {
            auto r = GameObject::CreateUI("Row", list->transform())->transform().As<RectTransform>();
            r->SetSizeDelta({120, h});
            rows.push_back(r);
        }
    }

    // Top edge of a row, measured down from the list's top edge.
    float Top(int i) const { return -(rows[i]->anchoredPosition().y + rows[i]->sizeDelta().y * (1 - rows[i]->pivot().y)); }
    // The anchored position is that of the pivot, so the part of the width left of the pivot is
    // taken off to reach the edge.
    float Left(int i) const { return rows[i]->anchoredPosition().x - rows[i]->sizeDelta().x * rows[i]->pivot().x; }

    Ref<GameObject> list;
    Ref<RectTransform> rect;
    Ref<VerticalLayoutGroup> layout;
    std::vector<Ref<RectTransform>> rows;
};

TEST_F(VerticalLayoutGroupTest, StacksRowsTopDownWithSpacing) {
    // Each top is the one before plus that row's height and the spacing: 20, then 20 + 100 + 10 =
    // 130, then 130 + 50 + 10 = 190.
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    EXPECT_FLOAT_EQ(Top(0), 20);
    EXPECT_FLOAT_EQ(Top(1), 130);
    EXPECT_FLOAT_EQ(Top(2), 190);
    // Width is controlled and expanded: the inner width.
    EXPECT_FLOAT_EQ(rows[0]->sizeDelta().x, 290);
    // The width checked above is 300 less 5 on each side, 290 instead of the row's own 120.
    EXPECT_FLOAT_EQ(Left(0), 5);
    EXPECT_FLOAT_EQ(rows[1]->sizeDelta().y, 50);
}

TEST_F(VerticalLayoutGroupTest, ReverseArrangementAndAlignment) {
    layout->reverseArrangement = true;
    // The rows must keep their width of 120, because a row as wide as the list would leave no room
    // to show the alignment to the right.
    layout->childControlWidth = false;
    layout->childForceExpandWidth = false;
    layout->childAlignment = TextAnchor::UpperRight;
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    EXPECT_FLOAT_EQ(Top(2), 20);
    // From the top the order is now row 2 at 20, row 1 at 110 and row 0 at 170.
    EXPECT_FLOAT_EQ(Top(0), 20 + 80 + 10 + 50 + 10);
    EXPECT_FLOAT_EQ(Left(0), 300 - 5 - 120);
}

TEST_F(VerticalLayoutGroupTest, ControlledHeightsComeFromPreferredSizes) {
    // The group now sets the heights itself, so the sizes from the fixture no longer count. Row 0
    // takes 70 from its layout element, row 1 two lines of 30, and row 2, which has nothing to
    // give a preferred height, shrinks to 0.
    layout->childControlHeight = true;
    rows[0]->gameObject()->AddComponent<LayoutElement>()->preferredHeightValue = 70;
    auto label = rows[1]->gameObject()->AddComponent<Text>();
    label->fontSize = 30;
    label->SetText("a\nb");
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    EXPECT_FLOAT_EQ(rows[0]->sizeDelta().y, 70);
    EXPECT_FLOAT_EQ(rows[1]->sizeDelta().y, 60);
    EXPECT_FLOAT_EQ(rows[2]->sizeDelta().y, 0);
    EXPECT_FLOAT_EQ(Top(1), 20 + 70 + 10);
}

TEST_F(VerticalLayoutGroupTest, FitterTakesThePreferredHeight) {
    // The fitter replaces the list's height of 1000 with what the group prefers: padding, rows and
    // two gaps, 270 in all. The pass comes from an ordinary frame here, not from a forced rebuild.
    list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    StepFrames(1);
    EXPECT_FLOAT_EQ(rect->rect().height, 20 + 100 + 10 + 50 + 10 + 80);
}

}  // namespace
}  // namespace engine::UI
