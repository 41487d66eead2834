/*
 * Checks that placing a child at a given inset from one parent edge sets its anchors, position and
 * size along that axis and leaves the position and size on the other axis alone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class RectTransformEdgeTest : public ::engine::testing::EngineTest {};

// Each edge: anchors on that side, the size across it, the pivot's distance from the edge.
TEST_F(RectTransformEdgeTest, InsetAndSizeFromEachParentEdge) {
    // With pivot (0.25, 0.5), inset 5 and size 40, the positions are 5 + 10 = 15 from the left, -5
    // - 30 = -35 from the right, and -25 or 25 from top or bottom.
    struct Case {
        RectTransform::Edge edge;
        float anchorX, anchorY, posX, posY, sizeX, sizeY;
    } cases[] = {
        {RectTransform::Edge::Left, 0.0f, 0.5f, 5.0f + 40.0f * 0.25f, 7.0f, 40.0f, 100.0f},
        {RectTransform::Edge::Right, 1.0f, 0.5f, -5.0f - 40.0f * 0.75f, 7.0f, 40.0f, 100.0f},
        {RectTransform::Edge::Top, 0.5f, 1.0f, 3.0f, -5.0f - 40.0f * 0.5f, 100.0f, 40.0f},
        {RectTransform::Edge::Bottom, 0.5f, 0.0f, 3.0f, 5.0f + 40.0f * 0.5f, 100.0f, 40.0f},
    };
    for (const Case& c : cases) {
        // Fresh objects for each case, since anchors set for one edge would carry over to the
        // next.
        Ref<GameObject> parent = GameObject::CreateUI("parent");
        Ref<GameObject> child = GameObject::CreateUI("child", parent->transform());
        auto rect = child->GetComponent<RectTransform>();
        rect->SetPivot(Vector2(0.25f, 0.5f));
        // Distinct values, so the untouched axis can be recognised by its 3 or 7.
        rect->SetAnchoredPosition(Vector2(3.0f, 7.0f));
        rect->SetInsetAndSizeFromParentEdge(c.edge, 5.0f, 40.0f);
        SCOPED_TRACE(static_cast<int>(c.edge));
        EXPECT_FLOAT_EQ(rect->anchorMin().x, c.anchorX);
        EXPECT_FLOAT_EQ(rect->anchorMax().x, c.anchorX);
        EXPECT_FLOAT_EQ(rect->anchorMin().y, c.anchorY);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, c.posX);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, c.posY);
        EXPECT_FLOAT_EQ(rect->sizeDelta().x, c.sizeX);
        EXPECT_FLOAT_EQ(rect->sizeDelta().y, c.sizeY);
    }
}

}  // namespace
