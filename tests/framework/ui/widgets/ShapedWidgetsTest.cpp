/*
 * Exercises widgets whose drawn shape or hit area is not a plain rectangle: mask-shaped images and
 * buttons, circles and rings, and a collider-bound area. Shapes are given relative to the widget's
 * centre, so a 100 x 100 widget spans -50 to 50. The tests read the built mesh for vertex counts
 * and UVs, and test hits with screen points made by At(). Many steps reuse the widgets of the step
 * before, so their order matters.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PolygonCollider2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"
#include "framework/ui/widgets/CircleImage.h"
#include "framework/ui/widgets/MeshButton.h"
#include "framework/ui/widgets/MeshImage.h"
#include "framework/ui/widgets/MeshMask.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/ui/widgets/UIPolygonImage.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::Ref;
using engine::Vector2;

// A canvas at the screen origin with one 100 x 100 widget centred at (200, 200).
class ShapedWidgetsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::UI::Canvas>();
        auto rt = canvas->transform().As<engine::RectTransform>();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({1000, 1000});
        // The sprite covers its whole texture, so UVs across the widget run from 0 to 1.
        sprite = engine::Sprite::Create(engine::Texture2D::Create(100, 100), engine::Rect(0, 0, 100, 100), {0.5f, 0.5f});
    }
    Ref<engine::GameObject> Widget(const char* name, const Ref<engine::GameObject>& parent = {}) {
        auto go = engine::GameObject::CreateUI(name, (parent ? parent : canvas)->transform());
        auto rt = go->transform().As<engine::RectTransform>();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetSizeDelta({100, 100});
        rt->SetAnchoredPosition(parent ? Vector2(0, 0) : Vector2(200, 200));
        // A child is centred on its parent at the same size, so mask vertices mean the same place
        // for both.
        if (parent) {
            rt->SetAnchorMin({0.5f, 0.5f});
            rt->SetAnchorMax({0.5f, 0.5f});
        }
        return go;
    }

    // The screen point at (dx, dy) from the widget's centre.
    static Vector2 At(const Ref<engine::GameObject>& go, float dx, float dy) {
        Vector2 c = engine::UI::RectTransformUtility::ScreenCenter(*go->transform().As<engine::RectTransform>());
        return Vector2(c.x + dx, c.y + dy);
    }

    Ref<engine::GameObject> canvas;
    Ref<engine::Sprite> sprite;
};

TEST_F(ShapedWidgetsTest, AMaskShapesTheImagesBelowItAndMapsTheirUVs) {
    auto maskObject = Widget("Mask");
    // The mask stays inactive until its children are complete. On activation the image and the
    // button find it among their parents, without being assigned one.
    maskObject->SetActive(false);
    auto mask = maskObject->AddComponent<MeshMask>();
    mask->vertices = {{-50, -50}, {-50, 50}, {50, 50}, {50, -50}};
    mask->triangles = {0, 1, 2, 2, 3, 0};
    auto child = Widget("Picture", maskObject);
    auto image = child->AddComponent<engine::UI::Image>();
    image->SetSprite(sprite);
    auto shaped = child->AddComponent<MeshImage>();
    auto button = child->AddComponent<MeshButton>();
    maskObject->SetActive(true);
    ASSERT_EQ(shaped->mask, mask);
    EXPECT_EQ(button->mask, mask);

    const auto& vh = image->mesh();
    ASSERT_EQ(vh.currentVertCount(), 4);
    EXPECT_EQ(vh.currentIndexCount(), 6);
    EXPECT_FLOAT_EQ(vh.GetVertex(0).uv0.x, 0.0f);
    // UVs follow the position in the rectangle: x = 50 gives (50 + 50) / 100 = 1, and x = -50
    // gives 0.
    EXPECT_FLOAT_EQ(vh.GetVertex(2).uv0.x, 1.0f);
    EXPECT_FLOAT_EQ(vh.GetVertex(2).uv0.y, 1.0f);

    // A triangle mask: the button takes hits inside it only (left edge in, right edge out).
    mask->vertices = {{-50, -50}, {-50, 50}, {50, -50}};
    mask->triangles = {0, 1, 2};
    EXPECT_TRUE(button->IsRaycastLocationValid(At(child, -40, -40)));
    EXPECT_TRUE(button->IsRaycastLocationValid(At(child, -50, 0)));
    // The slanted side runs along x + y = 0, so (40, 40) lies beyond it although it is inside the
    // rectangle.
    EXPECT_FALSE(button->IsRaycastLocationValid(At(child, 40, 40)));
    image->SetSprite({});
    // Without a sprite the shape no longer limits hits, so the point refused above is accepted.
    EXPECT_TRUE(button->IsRaycastLocationValid(At(child, 40, 40)));
}

TEST_F(ShapedWidgetsTest, DisabledUnmaskedAndClippedShapes) {
    auto go = Widget("Picture");
    auto image = go->AddComponent<engine::UI::Image>();
    auto shaped = go->AddComponent<MeshImage>();
    // Enabled without a mask: nothing is drawn.
    EXPECT_EQ(image->mesh().currentVertCount(), 0);
    shaped->SetEnabled(false);
    // With the component disabled the image draws its ordinary quad again.
    EXPECT_EQ(image->mesh().currentVertCount(), 4);
    shaped->SetEnabled(true);

    auto maskObject = Widget("Mask");
    auto mask = maskObject->AddComponent<MeshMask>();
    shaped->mask = mask;
    // Asks for the mask polygon to be clipped to the widget's rectangle, which brings the corners
    // at 80 back to 50.
    shaped->isRebuildMeshMask = true;
    // Covering the whole rectangle: clipped to the rectangle itself, first point not repeated.
    mask->vertices = {{-80, -80}, {-80, 80}, {80, 80}, {80, -80}};
    mask->triangles = {0, 1, 2, 2, 3, 0};
    const auto& vh = image->mesh();
    ASSERT_EQ(vh.currentVertCount(), 4);
    EXPECT_EQ(vh.currentIndexCount(), 6);
    // Wholly outside: clipping fails and the polygon is drawn as authored.
    mask->vertices = {{300, 300}, {300, 310}, {310, 310}};
    mask->triangles = {0, 1, 2};
    EXPECT_EQ(image->mesh().currentVertCount(), 3);
}

TEST_F(ShapedWidgetsTest, ARawImageMapsItsUVRectangle) {
    auto go = Widget("Raw");
    auto raw = go->AddComponent<engine::UI::RawImage>();
    raw->texture = engine::Texture2D::Create(8, 8);
    raw->uvRect = engine::Rect(0.25f, 0, 0.5f, 1);
    auto shaped = go->AddComponent<MeshRawImage>();
    auto mask = go->AddComponent<MeshMask>();
    mask->vertices = {{-50, 0}, {50, 0}, {0, 50}};
    mask->triangles = {0, 1, 2};
    // The mask sits on the same object here and is assigned by hand.
    shaped->mask = mask;
    const auto& vh = raw->mesh();
    ASSERT_EQ(vh.currentVertCount(), 3);
    // Positions map into uvRect, not into the full texture: x = -50 gives 0.25, and x = 50 gives
    // 0.25 + 0.5 = 0.75.
    EXPECT_FLOAT_EQ(vh.GetVertex(0).uv0.x, 0.25f);
    EXPECT_FLOAT_EQ(vh.GetVertex(1).uv0.x, 0.75f);
}

TEST_F(ShapedWidgetsTest, CircleImageBuildsDiscsSectorsAndRings) {
    struct Case {
        const char* name;
        bool fill;
        float percent;
        int vertices, triangles;
    };
    // With 30 segments a disc has a centre plus 30 rim points and 30 triangles. Half of it has 15
    // rim points and, being open, 14 triangles. 0.999 * 30 = 29.97 is cut to 29, giving 30
    // vertices and 28 triangles. A ring has two rims of 30 and two triangles per segment. The ring
    // must stay last, since the checks after the loop use its state.
    const Case cases[] = {{"disc", true, 1.0f, 31, 30},
                          {"half sector", true, 0.5f, 16, 14},
                          {"almost full", true, 0.999f, 30, 28},
                          {"ring", false, 1.0f, 60, 60}};
    auto go = Widget("Circle");
    auto image = go->AddComponent<engine::UI::Image>();
    auto circle = go->AddComponent<CircleImage>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        circle->fill = c.fill;
        circle->fillPercent = c.percent;
        // The fields are set directly, so the mesh has to be marked for rebuilding by hand.
        image->SetVerticesDirty();
        const auto& vh = image->mesh();
        EXPECT_EQ(vh.currentVertCount(), c.vertices);
        EXPECT_EQ(vh.currentIndexCount(), c.triangles * 3);
    }
    // Ring of outer radius 50 and inner 45; the thickness is clamped to half the width each frame.
    EXPECT_FLOAT_EQ(circle->outer()[0].x, 50.0f);
    EXPECT_FLOAT_EQ(circle->inner()[0].x, 45.0f);
    circle->thickness = 80;
    StepFrames(1);
    EXPECT_FLOAT_EQ(circle->thickness, 50.0f);
    circle->thickness = 5;
    image->SetVerticesDirty();
    // Called for its effect: it rebuilds the rims with the restored thickness before the hit
    // tests.
    image->mesh();
    // Without a sprite every point hits; with one, the band hits and the hole does not.
    EXPECT_TRUE(circle->IsRaycastLocationValid(At(go, 0, 0)));
    image->SetSprite(sprite);
    EXPECT_FALSE(circle->IsRaycastLocationValid(At(go, 0, 0)));
    // The band runs from radius 45 to 50, so 48 hits while 0 and 60 miss.
    EXPECT_TRUE(circle->IsRaycastLocationValid(At(go, 48, 0)));
    EXPECT_FALSE(circle->IsRaycastLocationValid(At(go, 60, 0)));
    // With no segments there is nothing to build, and the mesh must come out empty.
    circle->segements = 0;
    image->SetVerticesDirty();
    EXPECT_EQ(image->mesh().currentVertCount(), 0);
}

TEST_F(ShapedWidgetsTest, PolygonImageDrawsNothingAndHitsInsideItsCollider) {
    auto go = Widget("Area");
    auto collider = go->AddComponent<engine::PolygonCollider2D>();
    collider->points = {{-50, -50}, {-50, 50}, {50, -50}};
    auto area = go->AddComponent<UIPolygonImage>();
    area->SetSprite(sprite);
    // The area stays invisible even with a sprite set; it exists to receive hits.
    EXPECT_EQ(area->mesh().currentVertCount(), 0);
    EXPECT_TRUE(area->IsRaycastLocationValid(At(go, -40, -40)));
    // The collider's slanted side is x + y = 0, so this point is in the rectangle but outside the
    // triangle.
    EXPECT_FALSE(area->IsRaycastLocationValid(At(go, 40, 40)));
    EXPECT_TRUE(area->Raycast(At(go, -40, -40)));
    collider->SetEnabled(false);
    // The same point hit a moment ago; a disabled collider takes no hits, and the rectangle is not
    // used in its place.
    EXPECT_FALSE(area->IsRaycastLocationValid(At(go, -40, -40)));
}

}  // namespace
}  // namespace GameFrame
