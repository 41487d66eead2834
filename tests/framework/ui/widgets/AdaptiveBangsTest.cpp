/*
 * Sets a screen resolution, attaches the component and steps a frame, then checks the notch height
 * it stores in AppSetting and the panel edge it moves. The results are static, so both classes are
 * reset before and after each test to keep one screen's values out of the next test.
 */
#include "framework/ui/widgets/AdaptiveBangs.h"

#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/core/AppSetting.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

class AdaptiveBangsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AppSetting::ResetForTests();
        AdaptiveBangs::ResetForTests();
        AppSetting::IsPortrait = true;
    }
    void TearDown() override {
        AppSetting::ResetForTests();
        AdaptiveBangs::ResetForTests();
        EngineTest::TearDown();
    }
};

TEST_F(AdaptiveBangsTest, NotchOnlyBeyondTwoToOne) {
    struct Case {
        int w, h;
        float notch;
    };
    // The limit is strict: 2340 / 1080 is about 2.17 and gives a notch of 85, while 2160 / 1080 is
    // exactly 2 and gives none.
    for (const Case c : {Case{1080, 2340, 85}, Case{1080, 2160, 0}}) {
        SCOPED_TRACE(c.h);
        engine::Screen::SetResolution(c.w, c.h);
        auto panel = engine::GameObject::CreateUI("Panel");
        panel->AddComponent<AdaptiveBangs>();
        StepFrames(1);
        EXPECT_FLOAT_EQ(AppSetting::BangsPixel, c.notch);
        EXPECT_EQ(AppSetting::IsBangs, c.notch != 0);
        EXPECT_NEAR(AdaptiveBangs::currScreenRote, static_cast<float>(c.h) / c.w, 1e-4f);
    }
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "刘海屏适配高度:85"));
}

TEST_F(AdaptiveBangsTest, MovesTopEdgeOnlyWhenAsked) {
    engine::Screen::SetResolution(1080, 2340);
    auto panel = engine::GameObject::CreateUI("Panel");
    auto rect = panel->GetComponent<engine::RectTransform>();
    const auto before = rect->offsetMax();
    auto bangs = panel->AddComponent<AdaptiveBangs>();
    // The flag is set before the first frame, because the panel is adjusted during that step.
    bangs->IsNeedAdaptiveBangs = true;
    StepFrames(1);
    // Moving the top edge in by the notch lowers offsetMax.y by 85.
    EXPECT_FLOAT_EQ(rect->offsetMax().y, before.y - 85);
}

}  // namespace
}  // namespace GameFrame
