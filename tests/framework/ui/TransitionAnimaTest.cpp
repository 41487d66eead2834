/*
 * Checks the curtain that fades over the screen, both what it draws and whether it lets taps
 * through. The fixture puts a Play button on a canvas beneath it; the tests start a fade with Show
 * or Hide, advance time, then read the alpha, the callbacks and the effect of a tap. Show uncovers
 * the scene, from black to clear, while Hide covers it and stays opaque. I() makes the curtain on
 * first use and then returns the same one, so it is reset around each test.
 */
#include "framework/ui/TransitionAnima.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/UIDrawOrder.h"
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
        // Time scale and sorting layers are global and some tests change them. Restoring them here
        // works even when a failed assertion ends a test early.
        engine::Time::SetTimeScale(1);
        engine::SortingLayer::Reset();
        TransitionAnima::ResetForTests();
        EngineTest::TearDown();
    }
    float Alpha() { return TransitionAnima::I()->image()->color().a; }
    bool Blocking() {
        auto anima = TransitionAnima::I();
        // Counts as blocking only when both the image and the raycaster are enabled.
        return anima->image()->enabled() && anima->raycaster()->enabled();
    }
    // Returns how many clicks one tap gave the Play button: 1 when it got through, 0 when the
    // curtain took it.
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
    // True although the curtain is still clear: a curtain that no Show has lifted yet reports the
    // same as one that Hide has closed.
    EXPECT_TRUE(anima->IsHidden());
}

TEST_F(TransitionAnimaTest, FreshCurtainSwallowsInputThoughClear) {
    TransitionAnima::I();
    EXPECT_EQ(Tap(), 0);
}

TEST_F(TransitionAnimaTest, FirstShowJumpsToBlackThenFadesOutAndLetsInputThrough) {
    int done = 0;
    TransitionAnima::I()->Show([&] { ++done; });
    // Read before any time passes, so the jump to black happens inside the Show call itself.
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(TransitionAnima::transitionState(), TransitionAnimaType::Show);
    // The fade lasts half a second: at 0.25 it is partway, and the 0.3 added below brings it to
    // 0.55, past the end.
    StepSeconds(0.25f);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_EQ(done, 0);
    StepSeconds(0.3f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(Blocking());
    EXPECT_EQ(Tap(), 1);
    // The curtain is already lifted, so this Show calls back within the call and does not start
    // blocking again.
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
    // Already covered, so the callback runs within the call. The count is read again 0.6 seconds
    // later to show that no second fade ends and calls back twice.
    TransitionAnima::I()->Hide([&] { ++done; });
    EXPECT_EQ(done, 2);
    StepSeconds(0.6f);
    EXPECT_EQ(done, 2);
    // An empty callback has to be accepted on this immediate path too.
    TransitionAnima::I()->Hide({});
}

TEST_F(TransitionAnimaTest, ShowDuringAHideJumpsToBlackAndBothCallbacksRun) {
    std::vector<std::string> done;
    TransitionAnima::I()->Hide([&] { done.push_back("hide"); });
    StepSeconds(0.2f);
    TransitionAnima::I()->Show([&] { done.push_back("show"); });
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // Hide's half second keeps running after Show takes over. By now 0.55 seconds have passed
    // since Hide but only 0.35 since Show, so just the first callback has run; 0.2 more completes
    // the second.
    StepSeconds(0.35f);
    EXPECT_EQ(done, std::vector<std::string>{"hide"});
    StepSeconds(0.2f);
    EXPECT_EQ(done, (std::vector<std::string>{"hide", "show"}));
    EXPECT_FALSE(Blocking());
}

// A window canvas on any sorting layer, ordered just below the curtain's order, neither draws over the covering curtain nor takes the tap, also when the layer list is set after the
// curtain was made.
TEST_F(TransitionAnimaTest, CoversAndSwallowsTapsOnWindowsOfEveryLayer) {
    struct Case {
        const char* layer;
        bool layersAfterCurtain;
    };
    const Case cases[] = {{"Default", false}, {"UIWindow", false}, {"Top", false}, {"Top", true}};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layer) + (c.layersAfterCurtain ? ", layers set after the curtain" : ""));
        // Each case with a curtain of its own.
        engine::Object::DestroyImmediate(TransitionAnima::I()->gameObject());
        // The old curtain is destroyed before the reset, while I() still returns it; afterwards
        // I() would make a new one.
        TransitionAnima::ResetForTests();
        engine::SortingLayer::Reset();
        if (!c.layersAfterCurtain) engine::SortingLayer::SetLayers({"Default", "UIWindow", "Top"});
        TransitionAnima::I()->Show({});
        StepSeconds(0.6f);
        // In the last case the curtain was made before "Top" existed, so it must still come out
        // above a layer added later.
        if (c.layersAfterCurtain) engine::SortingLayer::SetLayers({"Default", "UIWindow", "Top"});

        const std::string name = "Window" + std::to_string(index++);
        auto window = ui::CreateCanvas(name);
        auto canvas = window->GetComponent<engine::UI::Canvas>();
        canvas->overrideSorting = true;
        canvas->SetSortingLayerName(c.layer);
        // At 9998, one below the curtain, the window would still draw above it if its layer ranked
        // higher, so the order alone does not decide the case.
        canvas->sortingOrder = TransitionAnima::SortingOrder - 1;
        int windowClicks = 0;
        auto open = ui::CreateImage("Open", window, {400, 300}, {200, 100});
        open->AddComponent<engine::UI::Button>()->onClick += [&] { ++windowClicks; };
        ASSERT_TRUE(ui::ClickPath(name + "/Open"));
        ASSERT_EQ(windowClicks, 1) << "the window takes taps while the curtain is up";

        TransitionAnima::I()->Hide({});
        StepSeconds(0.6f);
        const auto& order = engine::UI::UIDrawOrder::Current();
        ASSERT_FALSE(order.empty());
        // The draw order runs from back to front, so its last entry is what is seen on top.
        EXPECT_EQ(order.back().graphic, TransitionAnima::I()->image().get()) << "something draws over the curtain";
        ui::TapAt(ui::ScreenCenterOf(open));
        EXPECT_EQ(windowClicks, 1) << "a tap went through the curtain";
        // Removed so that the next case, which puts its button in the same place, does not meet
        // this window.
        engine::Object::DestroyImmediate(window);
    }
}

TEST_F(TransitionAnimaTest, FadeTakesHalfASecondWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0);
    bool done = false;
    TransitionAnima::I()->Show([&] { done = true; });
    // With the time scale at 0 scaled time stands still, so the fade can finish only if it runs on
    // unscaled time.
    StepSeconds(0.55f);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace GameFrame
