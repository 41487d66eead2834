/*
 * Loads a small view from JSON text and checks the records that OutletInfo::ListOf makes from its
 * outlets. Scene outlets must lead back to the game object that holds the component, while an
 * asset outlet has an object but no place in the scene.
 */
#include "framework/kernel/widgets/OutletInfo.h"

#include <gtest/gtest.h>

#include "engine/ui/Texture2D.h"
#include "engine/ui/ViewLoader.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace GameFrame {
namespace {

class OutletInfoTest : public engine::testing::EngineTest {};

TEST_F(OutletInfoTest, RecordsBindNamedChildrenAndNoAssets) {
    auto canvas = engine::testing::ui::CreateCanvas("Canvas");
    auto icon = engine::Texture2D::Create(4, 4);
    engine::UI::ViewLoadOptions options;
    // Returns the same texture for whatever is asked, which is enough as the view has one asset
    // outlet.
    options.assets = [&](std::string_view, std::string_view) { return engine::Ref<engine::Object>(icon); };
    auto view = engine::UI::ViewLoader::InstantiateText(R"({
      "name": "ShopUI",
      "children": [ { "name": "Panel", "children": [ { "name": "btnBuy", "components": [ { "type": "Button" } ] } ] },
                    { "name": "txtTitle", "components": [ { "type": "Text" } ] } ],
      "outlets": [ { "name": "btnBuy", "type": "Button", "object": "Panel/btnBuy" },
                   { "name": "txtTitle", "type": "Text", "object": "txtTitle" },
                   { "name": "iconGold", "type": "Texture2D", "asset": "gold", "kind": "Texture2D" } ] })",
                                                        canvas->transform(), options);
    std::vector<OutletInfo> outlets = OutletInfo::ListOf(view);
    ASSERT_EQ(outlets.size(), 3u);
    EXPECT_EQ(outlets[0].Name, "btnBuy");
    EXPECT_EQ(outlets[0].ComponentType, "Button");
    // The record holds a Button component, and SceneObject gives the game object it sits on, here
    // a nested child reached by path.
    EXPECT_EQ(outlets[0].SceneObject(), view->transform()->Find("Panel/btnBuy")->gameObject());
    EXPECT_EQ(outlets[1].SceneObject(), view->transform()->Find("txtTitle")->gameObject());
    // The asset was resolved, so an empty SceneObject means "not in the scene" and not "missing".
    EXPECT_TRUE(outlets[2].Object);
    EXPECT_FALSE(outlets[2].SceneObject());
}

TEST_F(OutletInfoTest, AViewWithoutOutletsGivesNone) {
    EXPECT_TRUE(OutletInfo::ListOf(engine::GameObject::Create("Plain")).empty());
    // An empty reference gives an empty list, so callers need no check of their own.
    EXPECT_TRUE(OutletInfo::ListOf({}).empty());
}

}  // namespace
}  // namespace GameFrame
