#include "framework/ui/TransitionAnima.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRuntime.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace GameFrame {
namespace {

namespace ui = engine::testing::ui;

class TransitionAnimaTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::UI::UIRuntime::ResetForTests();
        TransitionAnima::ResetForTests();
        auto canvas = ui::CreateCanvas("Game");
        auto button = ui::CreateImage("Play", canvas, {400, 300}, {200, 100});
        button->AddComponent<engine::UI::Button>()->onClick += [this] { ++clicks; };
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        TransitionAnima::ResetForTests();
        EngineTest::TearDown();
    }
    float Alpha() { return TransitionAnima::I()->image()->color().a; }
    bool Blocking() {
        auto anima = TransitionAnima::I();
        return anima->image()->enabled() && anima->raycaster()->enabled();
    }
    int Tap() {
        int before = clicks;
        ui::ClickPath("Game/Play");
        return clicks - before;
    }
    int clicks = 0;
};

TEST_F(TransitionAnimaTest, ViewIsBuiltOnceAndKeptAcrossScenes) {
    auto anima = TransitionAnima::I();
    EXPECT_EQ(TransitionAnima::I(), anima);
    EXPECT_EQ(anima->gameObject()->name(), "TransitionAnimaView");
    EXPECT_EQ(anima->GetComponent<engine::UI::Canvas>()->sortingOrder, 9999);
    auto img = anima->transform()->Find("imgObj");
    ASSERT_TRUE(img);
    auto rect = img.As<engine::RectTransform>();
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(4000, 4000));
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0, 0));
    EXPECT_EQ(anima->image()->color(), engine::Color(0, 0, 0, 0));
    EXPECT_EQ(TransitionAnima::transitionState(), TransitionAnimaType::None);
    EXPECT_TRUE(anima->IsHidden());
}

TEST_F(TransitionAnimaTest, FreshCurtainSwallowsInputThoughClear) {
    TransitionAnima::I();
    EXPECT_EQ(Tap(), 0);
}

TEST_F(TransitionAnimaTest, FirstShowJumpsToBlackThenFadesOutAndLetsInputThrough) {
    int done = 0;
    TransitionAnima::I()->Show([&] { ++done; });
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(TransitionAnima::transitionState(), TransitionAnimaType::Show);
    StepSeconds(0.25f);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_EQ(done, 0);
    StepSeconds(0.3f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(Blocking());
    EXPECT_EQ(Tap(), 1);
    TransitionAnima::I()->Show([&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(Blocking());
}

TEST_F(TransitionAnimaTest, HideCoversAndKeepsBlockingAndASecondHideCallsBackAtOnce) {
    int done = 0;
    TransitionAnima::I()->Hide([&] { ++done; });
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    StepSeconds(0.6f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(Blocking());
    EXPECT_EQ(Tap(), 0);
    TransitionAnima::I()->Hide([&] { ++done; });
    EXPECT_EQ(done, 2);
    StepSeconds(0.6f);
    EXPECT_EQ(done, 2);
    TransitionAnima::I()->Hide({});
}

TEST_F(TransitionAnimaTest, ShowDuringAHideJumpsToBlackAndBothCallbacksRun) {
    std::vector<std::string> done;
    TransitionAnima::I()->Hide([&] { done.push_back("hide"); });
    StepSeconds(0.2f);
    TransitionAnima::I()->Show([&] { done.push_back("show"); });
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    StepSeconds(0.35f);
    EXPECT_EQ(done, std::vector<std::string>{"hide"});
    StepSeconds(0.2f);
    EXPECT_EQ(done, (std::vector<std::string>{"hide", "show"}));
    EXPECT_FALSE(Blocking());
}

TEST_F(TransitionAnimaTest, FadeTakesHalfASecondWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0);
    bool done = false;
    TransitionAnima::I()->Show([&] { done = true; });
    StepSeconds(0.55f);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace GameFrame
