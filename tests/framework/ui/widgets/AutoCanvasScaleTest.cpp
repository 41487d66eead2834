/*
 * Checks which screen side the canvas scaler follows for a 720 by 1280 reference, and that
 * UpdateScreenInfo also fills in the global fringe. That value outlives the test, so TearDown
 * clears it.
 */
#include "framework/ui/widgets/AutoCanvasScale.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "framework/ui/widgets/AutoFringe.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

class AutoCanvasScaleTest : public engine::testing::EngineTest {
protected:
    void TearDown() override {
        AutoFringe::ResetForTests();
        EngineTest::TearDown();
    }
};

TEST_F(AutoCanvasScaleTest, NarrowScreensFollowWidthOthersHeightAndFringeIsMeasured) {
    struct Case {
        int w, h;
        float match;
    };
    // The reference ratio is 720 / 1280 = 0.5625. At 1080 / 2340, about 0.46, the screen is
    // narrower and matches width (0). The equal ratio and the wider 1536 / 2048 = 0.75 both match
    // height (1).
    for (const Case c : {Case{1080, 2340, 0}, Case{720, 1280, 1}, Case{1536, 2048, 1}}) {
        SCOPED_TRACE(c.h);
        engine::Screen::SetResolution(c.w, c.h);
        auto canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::UI::Canvas>();
        auto scaler = canvas->AddComponent<engine::UI::CanvasScaler>();
        scaler->referenceResolution = {720, 1280};
        canvas->AddComponent<AutoCanvasScale>()->UpdateScreenInfo();
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match);
        EXPECT_TRUE(AutoFringe::GlobalPhoneFringe);
    }
}

}  // namespace
}  // namespace GameFrame
