// The ball game's developer buttons in a debug version, entered through the loader as the app
// does: the "log" button, tapped where the debug GUI drew it, switches the app's log viewer off
// and on again.
#include "tests/games/pemto/ui/PemtoPlayFixture.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/debuggui/GUI.h"
#include "engine/debuggui/LogViewer.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/GameFrameHooks.h"
#include "games/pemto/root/SceneAdapt.h"
#include "games/pemto/ui/HomeWindows.h"
#include "games/pemto/ui/MainFunUI.h"
#include "sdk/bridge/ReportExtensionGameCustom.h"

namespace Proj_pemto::testing {
namespace {

using engine::DebugGUI::Element;
using engine::DebugGUI::ElementKind;
using engine::DebugGUI::GUI;
using engine::DebugGUI::LogViewer;

class DeveloperButtonsTest : public PemtoPlay {
protected:
    void SetUp() override {
        GUI::ResetForTests();
        GameFrame::ReportExtensionGameCustom::ResetForTests();
        PemtoPlay::SetUp();
    }
    void TearDown() override {
        PemtoPlay::TearDown();
        GameFrame::ReportExtensionGameCustom::ResetForTests();
        GUI::ResetForTests();
    }
    // Puts a finger down on the drawn button of that caption and lifts it a frame later, as a
    // player does; false when the last pass did not draw it.
    bool TapButton(const std::string& caption) {
        const Element* e = GUI::Find(ElementKind::Button, caption);
        if (!e) return false;
        // The GUI lays out from the top left; the screen's pixels go up.
        const engine::Vector2 at(e->rect.center().x, static_cast<float>(engine::Screen::height()) - e->rect.center().y);
        engine::InputInjector::TouchBegin(0, at);
        StepFrames(1);
        engine::InputInjector::TouchEnd(0, at);
        StepFrames(3);
        return true;
    }
    static engine::Ref<LogViewer> AppViewer() {
        auto reporter = engine::GameObject::Find(LogViewer::kObjectName);
        return reporter ? reporter->GetComponent<LogViewer>() : engine::Ref<LogViewer>();
    }
};

TEST_F(DeveloperButtonsTest, TheLogButtonSwitchesTheAppsLogViewerOffAndOn) {
    EnterGame();
    StepFrames(2);
    // A debug version's SDK start made the viewer; its own button shows in the corner.
    auto viewer = AppViewer();
    ASSERT_TRUE(viewer) << "the SDK's start made no log viewer in a debug version";
    ASSERT_TRUE(TestDebug::I);
    EXPECT_TRUE(GUI::Shows(ElementKind::Button, "Log"));
    ASSERT_TRUE(GUI::Shows(ElementKind::Button, "log [开]"));

    ASSERT_TRUE(TapButton("log [开]"));
    EXPECT_FALSE(TestDebug::I->isShowLog);
    EXPECT_FALSE(viewer->enabled());
    EXPECT_FALSE(GUI::Shows(ElementKind::Button, "Log")) << "a viewer switched off still draws";
    EXPECT_TRUE(GUI::Shows(ElementKind::Button, "log [关]"));

    ASSERT_TRUE(TapButton("log [关]"));
    EXPECT_TRUE(TestDebug::I->isShowLog);
    EXPECT_TRUE(viewer->enabled());
    EXPECT_TRUE(GUI::Shows(ElementKind::Button, "Log"));
}

TEST_F(DeveloperButtonsTest, LeavingTheGameWithTheViewerOffSwitchesItBackOn) {
    EnterGame();
    StepFrames(2);
    auto viewer = AppViewer();
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(TapButton("log [开]"));
    ASSERT_FALSE(viewer->enabled());
    // Home from the pause window, back to the menu. The app's viewer outlives the game; the
    // next game finds it on.
    ASSERT_TRUE(Tap(Open<MainFunUI>(), "btnPause"));
    StepFrames(40);
    auto pause = Open<PauseUI>();
    ASSERT_TRUE(pause);
    GameFrame::GameFrameHooks::Current().isGameHomeVorixEngine = [] { return true; };
    GameFrame::GameFrameEntry::SetGameMenuSceneName("SampleScene");
    pause->btnHome_Click();
    ASSERT_TRUE(StepUntil([this] { return menuScenes > 0; }, 600)) << "never returned to the menu";
    EXPECT_EQ(TestDebug::I, nullptr) << "the developer buttons outlived the game";
    EXPECT_TRUE(AppViewer());
    EXPECT_TRUE(viewer->enabled());
    StepFrames(1);
    EXPECT_TRUE(GUI::Shows(ElementKind::Button, "Log"));
}

}  // namespace
}  // namespace Proj_pemto::testing
