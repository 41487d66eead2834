// The launcher's menu as a player sees it: the water-sort entry is drawn in
// the rectangle its layout gives it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Paths.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRuntime.h"
#include "app/launch/GameCollectionMain.h"
#include "app/launch/GameMenuScene.h"
#include "app/launch/ProcessControl.h"
#include "tests/app/launch/LaunchTest.h"

namespace GameFrame {
namespace {

// Starts the game collection at 720 x 1280 and finds where the water-sort entry is really drawn by
// taking one picture with the entry active and one with it hidden. The bounding box of the pixels
// that differ is then compared with the entry's world corners, within two pixels a side. The
// offscreen renderer made in SetUp serves both pictures, and without one the test is skipped.
class MenuScreenshotTest : public testing::LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        engine::UI::UIRuntime::ResetForTests();
        GameMenuScene::RegisterScene();
        engine::Screen::SetResolution(720, 1280);
        renderer = engine::Render::Renderer::CreateOffscreen(720, 1280);
        if (!renderer) GTEST_SKIP() << "no EGL device could be made: " << engine::Render::GpuContext::lastError();
    }
    void TearDown() override {
        // Also runs after a skipped SetUp; resetting a null renderer does nothing.
        renderer.reset();
        GameCollection::ProcessControl::I().OnDispose();
        engine::Paths::SetStreamingAssetsPath("");
        engine::Resources::ResetForTests();
        engine::UI::UIRuntime::ResetForTests();
        LaunchTest::TearDown();
    }
    // Each call moves the world on by one frame, so the two pictures in the test are one frame
    // apart.
    engine::Render::PixelImage Shoot() {
        StepFrames(1);
        renderer->DrawFrame();
        return renderer->ReadPixels();
    }

    std::unique_ptr<engine::Render::Renderer> renderer;
};

TEST_F(MenuScreenshotTest, WaterSortEntryIsDrawnWhereTheLayoutPutsIt) {
    engine::GameObject::Create("GameCollection")->AddComponent<GameCollection::Main>();
    StepFrames(3);
    // The curtain covers the screen until its first uncover has finished.
    StepSeconds(0.5f);
    auto entry = engine::GameObject::Find("UICanvas/GameMenu/Games/DwPuzzleSingle");
    ASSERT_TRUE(entry);
    ASSERT_TRUE(entry->activeInHierarchy());
    auto with = Shoot();
    // The entry's pixels are those that change when it is hidden.
    entry->SetActive(false);
    auto without = Shoot();
    entry->SetActive(true);
    // The box starts inside out, so the first differing pixel sets all four sides; x1 stays -1 if
    // none differs.
    int x0 = with.width, y0 = with.height, x1 = -1, y1 = -1;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            // Compared exactly: anything else that changes between the two frames would widen the
            // box too.
            if (with.At(x, y) == without.At(x, y)) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    ASSERT_GE(x1, 0) << "the entry changes no pixel: it is not drawn";

    engine::Vector3 corners[4];
    entry->transform().As<engine::RectTransform>()->GetWorldCorners(corners);
    // Screen y runs up, picture rows down.
    const float left = corners[0].x, right = corners[2].x;
    // With a height of 1280, a top corner at y 1180 becomes row 100.
    const float top = static_cast<float>(with.height) - corners[1].y, bottom = static_cast<float>(with.height) - corners[0].y;
    SCOPED_TRACE(::testing::Message() << "layout rect x " << left << ".." << right << ", rows " << top << ".." << bottom
                                      << "; drawn x " << x0 << ".." << x1 << ", rows " << y0 << ".." << y1);
    EXPECT_NEAR(x0, left, 2.0f);
    // x1 is the last pixel drawn, while the layout's right edge lies just past it: a rectangle
    // 100..300 fills pixels 100..299.
    EXPECT_NEAR(x1 + 1, right, 2.0f);
    EXPECT_NEAR(y0, top, 2.0f);
    EXPECT_NEAR(y1 + 1, bottom, 2.0f);
    if (::testing::Test::HasFailure()) with.SavePng("render-actual/menu.png");
}

}  // namespace
}  // namespace GameFrame
