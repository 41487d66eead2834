// The debug tools' GUI counts as UI for the games' touch checks: a finger on its drawn "Log"
// button is not a touch on the 3D world beneath, and a model under it does not take the click.
// The scene-change curtain draws over the GUI and takes its taps while it shows.
#include <gtest/gtest.h>

#include "engine/debuggui/GUI.h"
#include "engine/debuggui/LogViewer.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/core/GameFrameHooks.h"
#include "framework/ui/ClickIsOverUI.h"
#include "framework/ui/ModelClick.h"
#include "framework/ui/TransitionAnima.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace GameFrame {
namespace {

using engine::DebugGUI::ElementKind;
using engine::DebugGUI::GUI;

class DebugGuiOverUITest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GUI::ResetForTests();
        GameFrameHooks::ResetForTests();
        TransitionAnima::ResetForTests();
        ClickIsOverUI::InstallHook();
    }
    void TearDown() override {
        TransitionAnima::ResetForTests();
        GameFrameHooks::ResetForTests();
        GUI::ResetForTests();
        EngineTest::TearDown();
    }
};

TEST_F(DebugGuiOverUITest, AFingerOnTheDrawnLogButtonIsOverUI) {
    engine::DebugGUI::LogViewer::Create();
    StepFrames(1);
    const auto* log = GUI::Find(ElementKind::Button, "Log");
    ASSERT_NE(log, nullptr);
    // The GUI lays out from the top left; the screen's pixels go up.
    const float h = static_cast<float>(engine::Screen::height());
    const engine::Vector2 onButton(log->rect.center().x, h - log->rect.center().y);
    const engine::Vector2 pastIt(log->rect.xMax() + 50, h - log->rect.center().y);
    auto& over = ClickIsOverUI::Instance();
    EXPECT_TRUE(over.IsPointerOverUIObject(onButton));
    EXPECT_FALSE(over.IsPointerOverUIObject(pastIt));

    auto model = engine::GameObject::Create("Plane")->AddComponent<ModelClick>();
    int clicks = 0;
    model->clickEvent.push_back([&] { ++clicks; });
    struct Case {
        engine::Vector2 at;
        int clicks;
    };
    // Past the button first: the tap on it opens the viewer, whose toolbar then spans the top.
    for (const Case& c : {Case{pastIt, 1}, Case{onButton, 0}}) {
        SCOPED_TRACE(c.at.x);
        clicks = 0;
        engine::InputInjector::TouchBegin(0, c.at);
        StepFrames(1);
        model->MouseDown();
        EXPECT_EQ(clicks, c.clicks);
        engine::InputInjector::TouchEnd(0, c.at);
        StepFrames(1);
    }
}

// While the curtain shows (from its making until the first uncovering ends, during a fade and
// while it covers) a tap on the GUI's "Log" or "Close" button does nothing; once the curtain
// is gone the same taps open and close the viewer again.
TEST_F(DebugGuiOverUITest, TheShowingCurtainTakesTapsOnTheDebugGuiButtons) {
    engine::testing::ui::EnsureEventSystem();
    auto viewer = engine::DebugGUI::LogViewer::Create();
    auto curtain = TransitionAnima::I();
    StepFrames(1);
    const auto tap = [](const char* label) {
        return engine::testing::ui::TapDebugGui(ElementKind::Button, label);
    };
    const auto opens = [&](bool expected) {
        ASSERT_TRUE(tap("Log"));
        EXPECT_EQ(viewer->show, expected);
        if (viewer->show) {
            ASSERT_TRUE(tap("Close"));
            EXPECT_FALSE(viewer->show);
        }
    };
    {
        SCOPED_TRACE("made, not yet uncovered");
        opens(false);
    }
    curtain->Show({});
    StepSeconds(0.2f);
    {
        SCOPED_TRACE("uncovering");
        opens(false);
    }
    StepSeconds(0.5f);
    {
        SCOPED_TRACE("uncovered");
        opens(true);
    }
    // Open before the curtain comes down: the viewer's own buttons are taken as well.
    ASSERT_TRUE(tap("Log"));
    ASSERT_TRUE(viewer->show);
    curtain->Hide({});
    StepSeconds(0.1f);
    {
        SCOPED_TRACE("covering");
        ASSERT_TRUE(tap("Close"));
        EXPECT_TRUE(viewer->show);
    }
    StepSeconds(0.6f);
    {
        SCOPED_TRACE("covered");
        ASSERT_TRUE(tap("Close"));
        EXPECT_TRUE(viewer->show);
        EXPECT_TRUE(curtain->IsHidden());
    }
    curtain->Show({});
    StepSeconds(0.7f);
    {
        SCOPED_TRACE("uncovered again");
        ASSERT_TRUE(tap("Close"));
        EXPECT_FALSE(viewer->show);
        opens(true);
    }
}

}  // namespace
}  // namespace GameFrame
