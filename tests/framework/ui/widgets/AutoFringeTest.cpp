/*
 * Covers the two halves of fringe handling: GetPhoneScreenInfo turns the screen resolution into a
 * global inset, and the component on a panel applies that inset when a frame runs. The panel tests
 * set or leave out the global value themselves, so they do not depend on a resolution. Because the
 * value is static, it is reset around each test.
 */
#include "framework/ui/widgets/AutoFringe.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/ui/widgets/AutoCanvasScale.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

class AutoFringeTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AutoFringe::ResetForTests();
        AutoCanvasScale::ResetForTests();
    }
    void TearDown() override {
        AutoFringe::ResetForTests();
        AutoCanvasScale::ResetForTests();
        EngineTest::TearDown();
    }
};

TEST_F(AutoFringeTest, InsetForTallAndKnownNotchedScreens) {
    struct Case {
        int w, h;
        float inset;
    };
    // A height of exactly twice the width, as in 1080x2160, already gets the inset of 60, while
    // 1080x1920 at about 1.78 gets 0.
    for (const Case c : {Case{1125, 2436, 60}, Case{828, 1792, 60}, Case{1080, 2160, 60}, Case{1080, 1920, 0}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        engine::Screen::SetResolution(c.w, c.h);
        AutoFringe::GetPhoneScreenInfo();
        ASSERT_TRUE(AutoFringe::GlobalPhoneFringe);
        EXPECT_FLOAT_EQ(AutoFringe::GlobalPhoneFringe->LeftOffset, c.inset);
        EXPECT_FLOAT_EQ(AutoFringe::GlobalPhoneFringe->RightOffset, 0.0f);
    }
}

TEST_F(AutoFringeTest, PanelMovesItsTopEdgeInByTheInset) {
    auto panel = engine::GameObject::CreateUI("Panel");
    auto rect = panel->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta({720, 1280});
    // The left offset of 60 is taken from the top of the panel. The height drops from 1280 to 1220
    // and the centre moves down by half the inset, to -30, so the bottom edge stays where it was.
    AutoFringe::GlobalPhoneFringe = FringeConfig(60, 0);
    panel->AddComponent<AutoFringe>();
    StepFrames(1);
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(720, 1220));
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0, -30));
}

TEST_F(AutoFringeTest, PanelStaysWithoutMeasurement) {
    auto panel = engine::GameObject::CreateUI("Panel");
    auto rect = panel->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta({720, 1280});
    // With no global fringe measured the component leaves the panel alone, instead of measuring
    // the screen itself.
    panel->AddComponent<AutoFringe>();
    StepFrames(1);
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(720, 1280));
}

}  // namespace
}  // namespace GameFrame
