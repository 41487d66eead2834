// The small view pieces: a polygon-shaped click area and the greying of a button with its texts.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "games/brov3d/ui/Brov3DWidgets.h"
#include "games/brov3d/ui/Brov3D_SkinUI.h"
#include "tests/games/brov3d/ui/Brov3DFlowTest.h"

namespace Proj_Brov3D::testing {
namespace {

class Widgets : public Brov3DFlowTest {
protected:
    void TearDown() override {
        UIExpand::ResetForTests();
        Brov3DFlowTest::TearDown();
    }
};

TEST_F(Widgets, ACustomImageTakesPointsInsideItsPolygonOnlyAndNoneWithoutOne) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    auto go = engine::GameObject::CreateUI("Shape", UI()->UIRoot);
    auto image = go->AddComponent<CustomImage>();
    // Without a collider nothing is hit.
    EXPECT_FALSE(image->IsRaycastLocationValid({0, 0}));
    auto area = go->AddComponent<engine::PolygonCollider2D>();
    area->points = {{-50, -50}, {50, -50}, {0, 50}};
    const struct {
        float dx, dy;
        bool hit;
    } cases[] = {{0, 0, true}, {0, -45, true}, {-45, 40, false}, {60, 0, false}, {0, 60, false}};
    for (const auto& c : cases) {
        // The polygon is in the object's own space; the test points are placed the same way.
        const auto world = go->transform()->TransformPoint({c.dx, c.dy, 0});
        EXPECT_EQ(image->IsRaycastLocationValid({world.x, world.y}), c.hit) << c.dx << "," << c.dy;
    }
}

TEST_F(Widgets, GreyingAButtonGreysItsTextsAndUngreyingPutsTheirColoursBack) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    auto go = engine::GameObject::CreateUI("Btn", UI()->UIRoot);
    go->AddComponent<engine::UI::Image>();
    auto button = go->AddComponent<engine::UI::Button>();
    auto label = engine::GameObject::CreateUI("Label", go->transform())->AddComponent<engine::UI::Text>();
    const engine::Color red(1, 0, 0, 1);
    label->SetColor(red);
    UIExpand::BtnGray(button, true);
    EXPECT_NEAR(label->color().r, 0x55 / 255.0f, 1e-3);
    UIExpand::BtnGray(button, true);
    UIExpand::BtnGray(button, false);
    EXPECT_EQ(label->color(), red);
    // A text never greyed keeps its colour when ungreyed.
    UIExpand::TxtGray(label, false);
    EXPECT_EQ(label->color(), red);
}

}  // namespace
}  // namespace Proj_Brov3D::testing
