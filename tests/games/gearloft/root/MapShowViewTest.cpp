/*
 * Checks that the preview view sets itself up while being added as a component, and that its
 * camera is enabled only while a cached map model is shown. The test builds the object tree by
 * hand, then drives ShowTargetMap and CloseShow without stepping a frame.
 */
#include "games/gearloft/root/MapShowView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "tests/support/EngineTest.h"

namespace Proj_Gearloft::testing {
namespace {

class MapShowViewTest : public engine::testing::EngineTest {
protected:
    void TearDown() override {
        MapShowView::I = {};
        ConfigMgr::ResetForTests();
        EngineTest::TearDown();
    }
};

TEST_F(MapShowViewTest, PreviewCameraRendersIntoItsTextureOnlyWhileShown) {
    auto root = engine::GameObject::Create("MapShow");
    auto cam = engine::GameObject::Create("Camera");
    cam->transform()->SetParent(root->transform(), false);
    auto camera = cam->AddComponent<engine::Camera>();
    // The camera child must already be attached, because the checks below expect its target
    // texture right after this call.
    auto view = root->AddComponent<MapShowView>();
    EXPECT_EQ(MapShowView::I, view);
    ASSERT_TRUE(view->mapTexture);
    EXPECT_EQ(view->mapTexture->width(), 720);
    EXPECT_EQ(view->mapTexture->height(), 1280);
    EXPECT_EQ(camera->targetTexture, view->mapTexture);
    EXPECT_FALSE(camera->enabled());
    // A map without a row gives no preview.
    view->ShowTargetMap(42);
    EXPECT_FALSE(camera->enabled());
    EXPECT_TRUE(view->mapDic.empty());
    // A cached preview shows at once; closing hides it and stops the camera.
    auto model = engine::GameObject::Create("map_1");
    // Filling the cache directly means no config row is needed for map 1.
    view->mapDic[1] = model;
    view->ShowTargetMap(1);
    EXPECT_TRUE(camera->enabled());
    EXPECT_TRUE(model->activeSelf());
    view->CloseShow();
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(model->activeSelf());
}

}  // namespace
}  // namespace Proj_Gearloft::testing
