/*
 * Tests scrolling on a view 600 high that shows content 1800 high, which leaves a range of 1200.
 * The fixture builds the scroll area and its content, and the tests then move the content by
 * normalised position or by a simulated touch and read back its anchored position. That position
 * is 0 at the top and 1200 at the bottom, while the normalised value runs the other way, from 1 to
 * 0. Inertia and spring-back need time, so those tests step the engine before they look at the
 * resting place.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIRuntime.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace engine::UI {
namespace {

class ScrollRectTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIRuntime::ResetForTests();
        auto canvas = engine::testing::ui::CreateCanvas();
        auto go = engine::testing::ui::CreateImage("Scroll", canvas, {540, 960}, {400, 600});
        go->AddComponent<Mask>();
        scroll = go->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        auto contentGo = GameObject::CreateUI("Content", go->transform());
        content = contentGo->transform().As<RectTransform>();
        // Anchors and pivot tie the content's top edge to the top of the view and stretch it to
        // the view's width, so the anchored y is the distance scrolled down.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        // The zero in x keeps the width equal to the view's, because the anchors stretch that way.
        // In y they do not, so 1800 is the height itself.
        content->SetSizeDelta({0, 1800});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
    }

    Ref<ScrollRect> scroll;
    Ref<RectTransform> content;
};

TEST_F(ScrollRectTest, NormalisedPositionMapsTopToOneAndBottomToZero) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    // The position follows (1 - value) * 1200: 0 gives 1200 and 0.5 gives 600.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 1200);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollRectTest, AViewAtScaleZeroKeepsItsContentWhereItWas) {
    // A hidden window shrinks its view to nothing; the page it shows stays put for its return.
    scroll->SetVerticalNormalizedPosition(0.5f);
    // Scales the canvas above the scroll area, so the view shrinks along with its parent. The
    // frames that follow give the scroll area a chance to move its content, which it must not
    // take.
    scroll->transform()->parent()->SetLocalScale(Vector3(0, 0, 1));
    StepFrames(10);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
    scroll->transform()->parent()->SetLocalScale(Vector3(1, 1, 1));
    StepFrames(10);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
}

TEST_F(ScrollRectTest, DragMovesTheContentAndInertiaDiesDown) {
    Vector2 seen;
    int changes = 0;
    scroll->onValueChanged += [&](const Vector2& v) {
        seen = v;
        ++changes;
    };
    // Four steps of 50 take the finger through 850, 900, 950 and 1000. Counted from 850, the
    // finger alone gives 150, so anything above that comes from inertia.
    engine::testing::ui::DragTouch({540, 800}, {540, 1000}, 4);
    // The drag starts at the first move past the threshold (850); the release frame adds inertia.
    EXPECT_GT(content->anchoredPosition().y, 150.0f);
    EXPECT_GT(changes, 0);
    EXPECT_LT(seen.y, 1.0f);
    EXPECT_GT(scroll->velocity().y, 0);
    StepSeconds(5);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
    // However far the inertia carries, the content must come to rest no lower than the end of its
    // range.
    EXPECT_LE(content->anchoredPosition().y, 1200.0f);
}

TEST_F(ScrollRectTest, ElasticSpringsBackPastTheTop) {
    // With inertia off, the way back to the top is the work of the spring alone.
    scroll->inertia = false;
    engine::testing::ui::DragTouch({540, 1000}, {540, 800}, 4);
    EXPECT_LT(content->anchoredPosition().y, 0);
    // The finger goes down by 200, and the content must follow by less than that.
    EXPECT_GT(content->anchoredPosition().y, -200);
    StepSeconds(2);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

}  // namespace
}  // namespace engine::UI
