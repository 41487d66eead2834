/*
 * Sets screen sizes and checks the scale factor a CanvasScaler gives its canvas in each match
 * mode, and that an impossible size is refused. One canvas serves all the cases, so each case sets
 * the resolution, mode and match before it steps a frame, and reads the results only after that.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRuntime.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace engine::UI {
namespace {

class CanvasScalerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIRuntime::ResetForTests();
    }
    void TearDown() override {
        // Reverses the order of SetUp: the UI runtime is reset while the engine is still up.
        UIRuntime::ResetForTests();
        EngineTest::TearDown();
    }
};

TEST_F(CanvasScalerTest, ScaleWithScreenSizeFollowsTheMatch) {
    struct Case {
        int w, h;
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float expected;
    };
    // Against the 720 x 1280 reference, a 1080 x 2400 screen is 1.5 times as wide and 1.875 times
    // as high. Match 0 follows the width and 1 the height; Expand takes the smaller ratio and
    // Shrink the larger.
    const Case cases[] = {
        {1080, 1920, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1.5f},
        {1080, 1920, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 1.5f},
        {1080, 2400, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 1.875f},
        // Halfway in log space: sqrt(1.5 * 1.875).
        {1080, 2400, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.67705098f},
        {1080, 2400, CanvasScaler::ScreenMatchMode::Expand, 0, 1.5f},
        {1080, 2400, CanvasScaler::ScreenMatchMode::Shrink, 0, 1.875f},
    };
    auto go = engine::testing::ui::CreateCanvas();
    auto scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {720, 1280};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h + c.match);
        Screen::SetResolution(c.w, c.h);
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        StepFrames(1);
        auto canvas = go->GetComponent<Canvas>();
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4f);
        // The canvas still covers the screen, in reference units.
        EXPECT_NEAR(canvas->rectTransform()->rect().height, c.h / c.expected, 1e-2f);
        // The pixel rect stays in screen pixels whatever the scale.
        EXPECT_EQ(canvas->pixelRect(), Rect(0, 0, static_cast<float>(c.w), static_cast<float>(c.h)));
    }
}

TEST_F(CanvasScalerTest, RefusesANonsenseScreenSize) {
    Screen::SetResolution(0, 100);
    // The call is refused as a whole, so the width keeps its earlier value and does not become 0.
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "not a screen size"));
}

}  // namespace
}  // namespace engine::UI
