/*
 * Checks the stencil state of a graphic that draws where its parent mask does not. The fixture
 * puts the mark and a plain image under the same mask, so their materials can be compared
 * directly. Material variants live in a shared static cache, which is cleared before and after
 * each test so that the counts start from zero.
 */
#include "framework/ui/widgets/ReverseMark.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/StencilMaterial.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using namespace engine::UI;

class ReverseMarkTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StencilMaterial::ClearAll();
        canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        maskObject = engine::GameObject::CreateUI("Mask", canvas->transform());
        maskObject->AddComponent<Image>();
        maskObject->AddComponent<Mask>();
        auto child = engine::GameObject::CreateUI("Hole", maskObject->transform());
        mark = child->AddComponent<ReverseMark>();
        plain = engine::GameObject::CreateUI("Plain", maskObject->transform())->AddComponent<Image>();
    }
    void TearDown() override {
        StencilMaterial::ClearAll();
        EngineTest::TearDown();
    }
    engine::Ref<engine::GameObject> canvas, maskObject;
    engine::Ref<ReverseMark> mark;
    engine::Ref<Image> plain;
};

TEST_F(ReverseMarkTest, UnderOneMaskItComparesNotEqualWhereAPlainImageComparesEqual) {
    auto m = mark->materialForRendering();
    ASSERT_NE(m, Graphic::defaultGraphicMaterial());
    EXPECT_EQ(mark->stencilDepth(), 1);
    // One enclosing mask means depth 1, so the lowest stencil bit is both the reference and the
    // read mask; a write mask of 0 leaves the buffer unchanged.
    EXPECT_EQ(m->GetFloat("_Stencil"), 1.0f);
    EXPECT_EQ(m->GetFloat("_StencilReadMask"), 1.0f);
    EXPECT_EQ(m->GetFloat("_StencilWriteMask"), 0.0f);
    // 15 sets all four colour channel bits, so the mark is visible.
    EXPECT_EQ(m->GetFloat("_ColorMask"), 15.0f);
    EXPECT_EQ(m->GetFloat("_StencilOp"), static_cast<float>(StencilOp::Keep));
    EXPECT_EQ(m->GetFloat("_StencilComp"), static_cast<float>(CompareFunction::NotEqual));
    auto p = plain->materialForRendering();
    EXPECT_EQ(p->GetFloat("_StencilComp"), static_cast<float>(CompareFunction::Equal));
    // A second draw reuses the cached variant and gives the last one back.
    EXPECT_EQ(mark->materialForRendering(), m);
    // The second request must not leave an extra reference behind. The two cached variants are the
    // NotEqual one of the mark and the Equal one of the plain image.
    EXPECT_EQ(StencilMaterial::UseCount(m), 1);
    EXPECT_EQ(StencilMaterial::Count(), 2);
}

TEST_F(ReverseMarkTest, WithoutMaskingOrWithItsOwnMaskItDrawsWithTheBaseMaterial) {
    mark->maskable = false;
    // maskable is a plain field, so the cached masking state has to be refreshed by hand.
    mark->RecalculateMasking();
    EXPECT_EQ(mark->materialForRendering(), Graphic::defaultGraphicMaterial());
    mark->maskable = true;
    // With its one enclosing mask disabled there is no stencil to compare against.
    maskObject->GetComponent<Mask>()->SetEnabled(false);
    EXPECT_EQ(mark->materialForRendering(), Graphic::defaultGraphicMaterial());
    // The parent mask is on again, so the mark's own Mask is what leads back to the base material.
    maskObject->GetComponent<Mask>()->SetEnabled(true);
    mark->gameObject()->AddComponent<Mask>();
    mark->RecalculateMasking();
    EXPECT_EQ(mark->materialForRendering(), Graphic::defaultGraphicMaterial());
}

}  // namespace
}  // namespace GameFrame
