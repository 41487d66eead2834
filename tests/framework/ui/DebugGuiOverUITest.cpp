// The debug tools' GUI counts as UI for the games' touch checks: a finger on its drawn "Log"
// button is not a touch on the 3D world beneath, and a model under it does not take the click.
#include <gtest/gtest.h>

#include "engine/debuggui/GUI.h"
#include "engine/debuggui/LogViewer.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/core/GameFrameHooks.h"
#include "framework/ui/ClickIsOverUI.h"
#include "framework/ui/ModelClick.h"
#include "tests/support/EngineTest.h"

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
        ClickIsOverUI::InstallHook();
    }
    void TearDown() override {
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

}  // namespace
}  // namespace GameFrame
