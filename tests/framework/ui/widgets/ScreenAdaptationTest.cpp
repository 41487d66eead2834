/*
 * Checks how canvases and cameras react to the screen's shape. The canvas component compares the
 * screen's width-to-height ratio with that of the reference resolution, then sets the scaler, the
 * aspect fitter and static flags in AppSetting. The camera components widen the view on screens
 * taller than 16:9. Each case sets the resolution before building its objects, and the static
 * flags are reset after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/ui/widgets/CameraAdjust.h"
#include "framework/ui/widgets/CanvasAdaptive.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::UI::AspectRatioFitter;

class ScreenAdaptationTest : public engine::testing::EngineTest {
protected:
    void TearDown() override {
        AppSetting::ResetForTests();
        EngineTest::TearDown();
    }
    engine::Ref<CanvasAdaptive> Canvas(int w, int h, engine::Vector2 reference = {720, 1280}) {
        engine::Screen::SetResolution(w, h);
        auto go = engine::GameObject::CreateUI("Canvas");
        // The object stays inactive while it is assembled, so the adaptive component becomes
        // active with the scaler and its reference resolution already in place.
        go->SetActive(false);
        go->AddComponent<engine::UI::Canvas>();
        go->AddComponent<engine::UI::CanvasScaler>()->referenceResolution = reference;
        auto adaptive = go->AddComponent<CanvasAdaptive>();
        go->SetActive(true);
        return adaptive;
    }
};

TEST_F(ScreenAdaptationTest, CanvasAdaptiveLetsWidthOrHeightLeadAndPublishesThePortraitFlag) {
    struct Case {
        int w, h;
        engine::Vector2 reference;
        float match;
        AspectRatioFitter::AspectMode mode;
        bool portrait;
    };
    // A screen wider in proportion than the reference lets height lead. 1080 / 1920 equals 720 /
    // 1280 = 0.5625, so width leads; 1536 / 2048 = 0.75 is wider, so height leads; 2048 / 1536 =
    // 1.33 is below 1280 / 720 = 1.78, so width leads again.
    const Case cases[] = {
        {1080, 1920, {720, 1280}, 0, AspectRatioFitter::AspectMode::WidthControlsHeight, true},
        {1536, 2048, {720, 1280}, 1, AspectRatioFitter::AspectMode::HeightControlsWidth, true},
        {2048, 1536, {1280, 720}, 0, AspectRatioFitter::AspectMode::WidthControlsHeight, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        auto adaptive = Canvas(c.w, c.h, c.reference);
        EXPECT_EQ(adaptive->GetComponent<engine::UI::CanvasScaler>()->matchWidthOrHeight, c.match);
        auto fitter = adaptive->GetComponent<AspectRatioFitter>();
        // Canvas() adds no fitter itself, so this also checks that one was created during setup.
        ASSERT_TRUE(fitter);
        EXPECT_EQ(fitter->aspectMode, c.mode);
        EXPECT_FLOAT_EQ(fitter->aspectRatio, static_cast<float>(c.w) / c.h);
        EXPECT_EQ(AppSetting::IsPortrait, c.portrait);
        EXPECT_TRUE(AppSetting::isHeightCtrWidthFixedWidth);
    }
}

TEST_F(ScreenAdaptationTest, CanvasAdaptiveFollowsAScreenThatChanges) {
    auto adaptive = Canvas(1080, 1920);
    engine::Screen::SetResolution(1536, 2048);
    // One frame is enough for the new size to be noticed; the match value goes from 0 to 1 as the
    // ratio rises to 0.75.
    StepFrames(1);
    EXPECT_FLOAT_EQ(adaptive->aspectWhRatio(), 0.75f);
    EXPECT_EQ(adaptive->GetComponent<engine::UI::CanvasScaler>()->matchWidthOrHeight, 1.0f);
}

TEST_F(ScreenAdaptationTest, CamerasWidenOnTallScreensOnly) {
    struct Case {
        int w, h;
        bool orthographic;
        float expected;
    };
    // The factor is the screen's height over width divided by 16 / 9: 2340 / 1080 = 2.1667 gives
    // 1.21875. At 1440 x 1920 the ratio is 1.33, below 16 / 9, so the default size of 5 stays.
    const Case cases[] = {{1080, 2340, true, 5.0f * 1.21875f}, {1080, 2340, false, 60.0f * 1.21875f}, {1440, 1920, true, 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        engine::Screen::SetResolution(c.w, c.h);
        auto go = engine::GameObject::Create("Cam");
        auto cam = go->AddComponent<engine::Camera>();
        cam->orthographic = c.orthographic;
        go->AddComponent<CameraAdjust>();
        StepFrames(1);
        EXPECT_FLOAT_EQ(c.orthographic ? cam->orthographicSize : cam->fieldOfView, c.expected);
    }
    engine::Screen::SetResolution(1080, 2340);
    auto plain = engine::GameObject::Create("Plain");
    auto pc = plain->AddComponent<engine::Camera>();
    pc->orthographic = false;
    // This is the class in the global namespace, not the GameFrame one used above. It scales the
    // orthographic size even on a perspective camera and leaves the field of view at 60.
    plain->AddComponent<::CameraAdjust>();
    auto fit = engine::GameObject::Create("Fit");
    auto fc = fit->AddComponent<engine::Camera>();
    fc->orthographic = true;
    fc->orthographicSize = 6.4f;
    fit->AddComponent<ScreenFitCamera>();
    StepFrames(1);
    EXPECT_FLOAT_EQ(pc->orthographicSize, 5.0f * 1.21875f);
    EXPECT_FLOAT_EQ(pc->fieldOfView, 60.0f);
    // The camera's own size is the base here: 6.4 * 1.21875 = 7.8.
    EXPECT_NEAR(fc->orthographicSize, 7.8f, 1e-4f);
}

}  // namespace
}  // namespace GameFrame
