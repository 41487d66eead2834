// The core's list cut-out, tab slide-in and hint-carrying model.
#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "framework/kernel/hook/Hook.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/effect/Cut.h"
#include "games/gearloft/core/effect/ModleHint.h"
#include "games/gearloft/core/effect/UIEffect.h"
#include "games/gearloft/core/hint/HintPointExtend.h"
#include "games/gearloft/core/hint/HintPointMono.h"
#include "tests/games/gearloft/economy/EconomyTest.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::GameObject;
using engine::Ref;

// Builds a small window hierarchy for the clipping tests; the tab and hint tests create their own
// objects and use only the teardown and the frame stepping.
class PresentationTest : public EconomyTest {
protected:
    void TearDown() override {
        GameFrame::HookRegistry::ClearOwner("Proj_Gearloft");
        EconomyTest::TearDown();
    }
    // A window with its list viewport (400 x 600 at x = 2) and an effect with a particle
    // system and a mesh below it.
    Ref<GameObject> Window() {
        auto window = GameObject::CreateUI("Window");
        auto scroll = GameObject::CreateUI("ScrollView", window->transform());
        auto viewport = GameObject::CreateUI("Viewport", scroll->transform());
        viewport->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(400, 600));
        viewport->transform()->SetPosition(engine::Vector3(2, 0, 0));
        // The effect sits beside the scroll view and not inside it, so being clipped to the list
        // cannot come from its parent.
        effect = GameObject::Create("Effect", window->transform());
        particles = GameObject::Create("Sparks", effect->transform())->AddComponent<engine::ParticleSystem>();
        mesh = GameObject::Create("Glow", effect->transform())->AddComponent<engine::MeshRenderer>();
        return window;
    }
    Ref<GameObject> effect;
    Ref<engine::ParticleSystem> particles;
    Ref<engine::MeshRenderer> mesh;
};

// A hint badge with nothing to refresh. The slide-in test needs only its type on an object, to
// mark the images below it as exempt from fading.
class Badge : public TipsBubble::HintPointMono {
public:
    void Refresh() override {}
};

TEST_F(PresentationTest, CutClipsItsEffectsToTheListBand) {
    Window();
    engine::Shader::Register("Custom/CutMask");
    GearloftHooks::cutMaskShader = [] { return engine::Shader::Find("Custom/CutMask"); };
    // The upper edge of the band comes first and the lower edge second.
    GearloftHooks::listBand = [] { return std::optional<std::pair<float, float>>({3.5f, -2.0f}); };
    // Both hooks are set before this, because the materials are checked right after the component
    // is added, with no frame in between.
    auto cut = effect->AddComponent<Cut>();
    EXPECT_TRUE(effect->activeSelf());
    // One material for the particle system and one for the mesh.
    ASSERT_EQ(cut->m_materialList.size(), 2u);
    for (const auto& material : cut->m_materialList) {
        EXPECT_EQ(material->shader(), "Custom/CutMask");
        // The second and fourth components are the lower and upper edge of the band, -2 and 3.5,
        // not the viewport's own height.
        EXPECT_EQ(material->GetVector("_Area"), engine::Vector4(2, -2.0f, -2, 3.5f));
    }
    // Half the viewport at a hundredth of its size: 400 / 2 / 100 = 2, and 600 / 2 / 100 = 3.
    EXPECT_FLOAT_EQ(cut->m_halfWidth, 2.0f);
    EXPECT_FLOAT_EQ(cut->m_halfHeight, 3.0f);
    // The order is left, bottom, right, top: 1 - 2 = -1, 1 - 3 = -2, 1 + 2 = 3, 1 + 3 = 4.
    EXPECT_EQ(cut->CalculateArea(engine::Vector3(1, 1, 0)), engine::Vector4(-1, -2, 3, 4));
    // The renderers draw with their own copies.
    EXPECT_EQ(particles->material(), cut->m_materialList[0]);
}

TEST_F(PresentationTest, CutWithNoListWindowOpenClipsToTheBandAtZero) {
    Window();
    // This test sets neither the shader hook nor the band hook, so the component works with their
    // defaults.
    auto cut = effect->AddComponent<Cut>();
    for (const auto& material : cut->m_materialList) {
        const engine::Vector4 area = material->GetVector("_Area");
        EXPECT_FLOAT_EQ(area.y, 0.0f);
        EXPECT_FLOAT_EQ(area.w, 0.0f);
    }
}

TEST_F(PresentationTest, TagEffectSlidesInAndFadesInAllButHintBadges) {
    auto node = GameObject::CreateUI("Content");
    node->transform()->SetLocalPosition(engine::Vector3(10, 20, 0));
    auto label = GameObject::CreateUI("Label", node->transform())->AddComponent<engine::UI::Image>();
    auto badgeHost = GameObject::CreateUI("Dot", node->transform());
    badgeHost->AddComponent<Badge>();
    // The image is a child of the badge object, so the exemption has to reach down to descendants.
    auto dot = GameObject::CreateUI("DotImage", badgeHost->transform())->AddComponent<engine::UI::Image>();
    auto& effect = UIEffect::I();
    effect.TagEffect(node->transform());
    EXPECT_TRUE(effect.isShow);
    // The slide starts 100 below the resting place: 20 - 100 = -80.
    EXPECT_FLOAT_EQ(node->transform()->localPosition().y, -80.0f);
    EXPECT_FLOAT_EQ(label->color().a, 0.0f);
    EXPECT_FLOAT_EQ(dot->color().a, 1.0f);
    // A second call while it runs does nothing.
    effect.TagEffect(node->transform());
    // Half a second is enough for the whole slide, after which isShow is false and a new call
    // could start.
    StepSeconds(0.5f);
    EXPECT_FALSE(effect.isShow);
    // The content returns to its original 20. A second call that took -80 as the resting place
    // would have ended there instead.
    EXPECT_NEAR(node->transform()->localPosition().y, 20.0f, 1e-3);
    EXPECT_NEAR(label->color().a, 1.0f, 1e-3);
}

TEST_F(PresentationTest, ModleHintCarriesHintOneOnItsCanvas) {
    std::vector<std::string> calls;
    HintPointExtend::attachTarget = [&](const HintPointExtend::Element& e, int32_t id, const engine::Box&) {
        calls.push_back("attach " + e->name() + " " + std::to_string(id));
    };
    HintPointExtend::removeTarget = [&](const HintPointExtend::Element& e, int32_t id) {
        calls.push_back("remove " + e->name() + " " + std::to_string(id));
    };
    auto canvas = GameObject::Create("ModelCanvas");
    auto model = GameObject::Create("Model");
    // The canvas is assigned after the component is added, so the hint can be attached to it only
    // later, during the stepped frame.
    model->AddComponent<ModleHint>()->Canvas = canvas;
    // A model without a canvas must add no entry to the list, neither on start nor on destruction.
    auto bare = GameObject::Create("Bare");
    bare->AddComponent<ModleHint>();
    StepFrames(1);
    GameObject::Destroy(model);
    GameObject::Destroy(bare);
    // Gives the destruction a frame to run before the calls are compared.
    StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"attach ModelCanvas 1", "remove ModelCanvas 1"}));
}

}  // namespace
}  // namespace Proj_Gearloft::testing
