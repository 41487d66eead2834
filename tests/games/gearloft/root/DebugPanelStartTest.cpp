// The tycoon started through the loader as the app starts it, on the stand-in native layer's own
// answers (a desktop run is a debug version): the SDK's start makes the log viewer, and the item
// grant typed into the test panel and pressed there, by taps where the debug GUI laid its
// elements out, pays the player once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/launch/FrameworkServices.h"
#include "engine/core/GameObject.h"
#include "engine/debuggui/GUI.h"
#include "engine/debuggui/LogViewer.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Screen.h"
#include "engine/core/SceneManager.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "native/NativeLayer.h"
#include "sdk/bridge/ReportExtensionGameCustom.h"
#include "tests/support/UiTestHelpers.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::DebugGUI::Element;
using engine::DebugGUI::ElementKind;
using engine::DebugGUI::GUI;
using GameFrame::ReportExtensionGameCustom;

class DebugPanelStartTest : public GearloftGameTest {
protected:
    void SetUp() override {
        GearloftGameTest::SetUp();
        GUI::ResetForTests();
        native_ = native::NativeLayer::Install();
        // The app's own answer to "is this a debug version" (the base fixture fixes it to yes).
        GameFrame::FrameworkServices::Install();
    }
    void TearDown() override {
        GearloftGameTest::TearDown();
        GUI::ResetForTests();
    }
    bool TapOn(ElementKind kind, const std::string& text) { return engine::testing::ui::TapDebugGui(kind, text); }
    std::shared_ptr<native::NativeLayer> native_;
};

TEST_F(DebugPanelStartTest, TheItemGrantPressedOnThePanelPaysOnce) {
    GameFrame::GlobalData::MineAppName = "Proj_Gearloft";
    engine::SceneManager::LoadScene("GameFrameLoad");
    ASSERT_TRUE(StepUntil([] {
        auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
        return ui && !ui->GetUI("LoadingUI") && ReportExtensionGameCustom::Functions() &&
               !ReportExtensionGameCustom::Functions()->empty();
    }, 1500)) << "the game never started with its test functions on the panel";
    EXPECT_FALSE(GameFrame::GlobalData::IsReleaseVersion());
    StepFrames(3);

    ASSERT_TRUE(TapOn(ElementKind::Button, "Log")) << "a debug version shows no log button";
    ASSERT_TRUE(TapOn(ElementKind::Button, "Custom"));
    const std::string grant = "加道具 格式: xxx(道具id) xxx(数量)";
    ASSERT_TRUE(GUI::Shows(ElementKind::Button, grant));
    // Item 3 is the diamond: "3 7" grants seven. The field starts with "1".
    ASSERT_TRUE(TapOn(ElementKind::TextField, ReportExtensionGameCustom::text));
    GUI::Backspace();
    GUI::TypeText("3 7");
    StepFrames(1);
    ASSERT_TRUE(GUI::Shows(ElementKind::TextField, "3 7"));
    const int64_t diamonds = Player::PlayerControl::I().Diamond();
    ASSERT_TRUE(TapOn(ElementKind::Button, grant));
    EXPECT_EQ(Player::PlayerControl::I().Diamond(), diamonds + 7);
    StepFrames(10);
    EXPECT_EQ(Player::PlayerControl::I().Diamond(), diamonds + 7) << "one press granted more than once";
}

}  // namespace
}  // namespace Proj_Gearloft::testing
