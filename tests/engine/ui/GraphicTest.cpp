/*
 * Checks how a graphic builds its mesh, combines its colour with the canvas groups above it and
 * decides whether a point hits it. One 100 by 40 image centred at (540, 960) serves each test.
 * Asking for the mesh rebuilds it if something has changed, which is also when the mesh modifiers
 * run.
 */
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRuntime.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace engine::UI {
namespace {

// Paints every vertex below the middle red, as a gradient effect would.
class PaintBottom : public BaseMeshEffect {
public:
    // Counted before the enabled check, so that calls made while the effect is disabled show up
    // too.
    int calls = 0;
    void ModifyMesh(VertexHelper& vh) override {
        ++calls;
        if (!isActiveAndEnabled()) return;
        for (int i = 0; i < vh.currentVertCount(); ++i) {
            UIVertex v = vh.GetVertex(i);
            if (v.position.y < 0) v.color = Color32(255, 0, 0, 255);
            vh.SetVertex(i, v);
        }
    }
};

class GraphicTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIRuntime::ResetForTests();
        canvas = engine::testing::ui::CreateCanvas();
        go = engine::testing::ui::CreateImage("Img", canvas, {540, 960}, {100, 40});
        image = go->GetComponent<Image>();
    }
    Ref<GameObject> canvas;
    Ref<GameObject> go;
    Ref<Image> image;
};

TEST_F(GraphicTest, ModifiersRewriteTheMeshInComponentOrder) {
    image->SetColor(Color::white());
    auto effect = go->AddComponent<PaintBottom>();
    const VertexHelper& vh = image->mesh();
    ASSERT_EQ(vh.currentVertCount(), 4);
    // Vertex 0 is the upper left corner, half of 100 by 40 from the centre; vertex 2 lies in the
    // lower half and gets painted.
    EXPECT_EQ(vh.GetVertex(0).position, Vector3(-50, 20, 0));
    EXPECT_EQ(vh.GetVertex(0).color, Color32(255, 255, 255, 255));
    EXPECT_EQ(vh.GetVertex(2).color, Color32(255, 0, 0, 255));
    // A disabled modifier is still asked, and decides itself to leave the mesh alone.
    effect->SetEnabled(false);
    const VertexHelper& plain = image->mesh();
    EXPECT_EQ(plain.GetVertex(2).color, Color32(255, 255, 255, 255));
    EXPECT_EQ(effect->calls, 2);
}

TEST_F(GraphicTest, SetColorMarksTheMeshDirtyOnlyOnChange) {
    // Building the mesh once clears the dirty flag, which the checks below need as their start.
    image->mesh();
    EXPECT_FALSE(image->verticesDirty());
    image->SetColor(image->color());
    EXPECT_FALSE(image->verticesDirty());
    image->SetColor(Color::red());
    EXPECT_TRUE(image->verticesDirty());
}

TEST_F(GraphicTest, CanvasGroupAlphasMultiplyUpToOneThatIgnoresItsParents) {
    canvas->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto group = go->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    image->SetColor(Color(1, 1, 1, 0.8f));
    // The image's 0.8 times both groups: 0.8 * 0.5 * 0.5 = 0.2. Once the inner group ignores its
    // parents, 0.8 * 0.5 = 0.4 remains.
    EXPECT_FLOAT_EQ(image->finalColor().a, 0.2f);
    EXPECT_FLOAT_EQ(group->effectiveAlpha(), 0.25f);
    group->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(image->finalColor().a, 0.4f);
    group->SetAlpha(3);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
}

TEST_F(GraphicTest, RaycastPaddingShrinksTheHitArea) {
    EXPECT_TRUE(image->Raycast({585, 960}));
    // The third component trims the right side: the edge moves from 590 to 570, so 585 now misses
    // while 525 on the left still hits.
    image->raycastPadding = Vector4(0, 0, 20, 0);
    EXPECT_FALSE(image->Raycast({585, 960}));
    EXPECT_TRUE(image->Raycast({525, 960}));
}

}  // namespace
}  // namespace engine::UI
