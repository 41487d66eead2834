/*
 * Checks which part of a filled image is shown, how that part shapes the mesh, and how pixel alpha
 * decides a raycast. The fixture's image is 100 by 100 around (540, 960) and starts as a filled
 * one.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include "engine/ui/UIRuntime.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace engine::UI {
namespace {

class ImageTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIRuntime::ResetForTests();
        auto canvas = engine::testing::ui::CreateCanvas();
        image = engine::testing::ui::CreateImage("Img", canvas, {540, 960}, {100, 100})->GetComponent<Image>();
        image->type = Image::Type::Filled;
    }
    Ref<Image> image;
};

TEST_F(ImageTest, FilledPartFollowsMethodOriginAndDirection) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Vector2 point;
        bool inside;
    };
    using M = Image::FillMethod;
    // Points run from 0 to 1 across the image with y up, so a half bar from the top covers y 0.5
    // to 1 and misses 0.4. The quarter sweep starts at the left edge and turns 45 degrees at
    // amount 0.5: (0.2, 0.8) is about 14 degrees from that edge and inside, (0.8, 0.2) about 76
    // and outside.
    const Case cases[] = {
        {"bar from the left", M::Horizontal, 0, true, 0.3f, {0.2f, 0.5f}, true},
        {"bar from the left, beyond", M::Horizontal, 0, true, 0.3f, {0.4f, 0.5f}, false},
        {"bar from the right", M::Horizontal, 1, true, 0.3f, {0.8f, 0.5f}, true},
        {"bar from the top", M::Vertical, 1, true, 0.5f, {0.5f, 0.4f}, false},
        {"clock from the top, clockwise: right half first", M::Radial360, 2, true, 0.5f, {0.8f, 0.5f}, true},
        {"clock from the top, clockwise: left half later", M::Radial360, 2, true, 0.5f, {0.2f, 0.5f}, false},
        {"clock from the top, counter-clockwise", M::Radial360, 2, false, 0.5f, {0.2f, 0.5f}, true},
        {"quarter sweep from bottom-left", M::Radial90, 0, true, 0.5f, {0.2f, 0.8f}, true},
        {"quarter sweep from bottom-left, right side", M::Radial90, 0, true, 0.5f, {0.8f, 0.2f}, false},
        {"empty", M::Radial360, 0, true, 0.0f, {0.5f, 0.2f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->SetFillAmount(c.amount);
        EXPECT_EQ(image->IsInFilledPart(c.point), c.inside);
    }
}

TEST_F(ImageTest, FillAmountIsClampedAndShapesTheMesh) {
    image->fillMethod = Image::FillMethod::Horizontal;
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    image->SetFillAmount(0.25f);
    const VertexHelper& vh = image->mesh();
    ASSERT_EQ(vh.currentVertCount(), 4);
    // A quarter of the width is 25, so the right edge of the bar lies at -50 + 25.
    EXPECT_FLOAT_EQ(vh.GetVertex(1).position.x, -25);
    image->SetFillAmount(0);
    // An empty fill gives no vertices at all, not a quad of zero width.
    EXPECT_EQ(image->mesh().currentVertCount(), 0);
}

TEST_F(ImageTest, AlphaThresholdMissesTransparentPixels) {
    auto tex = Texture2D::Create(2, 1);
    tex->SetPixel(0, 0, Color(1, 1, 1, 0.1f));
    image->SetSprite(Sprite::Create(tex, Rect(0, 0, 2, 1), {0.5f, 0.5f}));
    image->type = Image::Type::Simple;
    image->alphaHitTestMinimumThreshold = 0.3f;
    // The two pixels stretch over x 490 to 590, 50 each. 510 falls on the left one, whose alpha
    // 0.1 is below 0.3; 570 falls on the right one.
    EXPECT_FALSE(image->Raycast({510, 960}));
    EXPECT_TRUE(image->Raycast({570, 960}));

    // With the last argument false the pixels cannot be read. The alpha test then lets the point
    // count as a hit and logs an error, so the image stays clickable.
    auto unreadable = Texture2D::Create(2, 1, false);
    image->SetSprite(Sprite::Create(unreadable, Rect(0, 0, 2, 1), {0.5f, 0.5f}));
    EXPECT_TRUE(image->Raycast({510, 960}));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "readable texture"));
}

}  // namespace
}  // namespace engine::UI
