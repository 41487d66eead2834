// The tile puzzle in a debug version, started through the loader as the app starts it: its test
// functions stand on the log viewer's custom page, and the item grant typed into the panel's field
// and pressed there, all by taps on what the debug GUI laid out, pays the player once.
#include <gtest/gtest.h>

#include <memory>
#include <exception>
#include <string>

#include "app/launch/AppSortingLayers.h"
#include "engine/core/GameObject.h"
#include "engine/debuggui/GUI.h"
#include "engine/debuggui/LogViewer.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SortingLayer.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/ProcedureManager.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/launch/GameRootRegistry.h"
#include "games/brov3d/GameRegistration.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/root/Procedures.h"
#include "native/NativeLayer.h"
#include "sdk/bridge/ReportExtensionGameCustom.h"
#include "tests/support/UiTestHelpers.h"
#include "tests/app/launch/LaunchTest.h"
#include "tests/games/brov3d/Brov3DReset.h"

namespace Proj_Brov3D::testing {
namespace {

using engine::DebugGUI::Element;
using engine::DebugGUI::ElementKind;
using engine::DebugGUI::GUI;
using engine::DebugGUI::LogViewer;
using GameFrame::ReportExtensionGameCustom;

class DebugPanelTest : public GameFrame::testing::LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        ResetBrov3D();
        GUI::ResetForTests();
        ReportExtensionGameCustom::ResetForTests();
        native_ = native::NativeLayer::Install();
        native_->SetAnswer("isDebugVersion", true);
        // The app's sorting layers, as its collection scene registers them before any game.
        GameFrame::AppSortingLayers::Register();
        games::brov3d::RegisterGame();
        GameFrame::GameRootRegistry::RegisterScene([](engine::Scene&) {});
        PackRealAssets();
    }
    void TearDown() override {
        ResetBrov3D();
        ReportExtensionGameCustom::ResetForTests();
        GUI::ResetForTests();
        engine::SortingLayer::Reset();
        LaunchTest::TearDown();
    }
    static bool InMainProcedure() { return InBrovMainProcedure(); }
    bool TapOn(ElementKind kind, const std::string& text) { return engine::testing::ui::TapDebugGui(kind, text); }
    std::shared_ptr<native::NativeLayer> native_;
};

TEST_F(DebugPanelTest, TheAssistFunctionPressedOnThePanelGrantsItsCoinsOnce) {
    GameFrame::GlobalData::MineAppName = "Proj_Brov3D";
    VisitLoader();
    ASSERT_TRUE(StepUntil([] { return InMainProcedure(); }, 3000)) << "the game never reached its main procedure";
    StepFrames(10);
    ASSERT_TRUE(TapOn(ElementKind::Button, "Log")) << "a debug version shows no log button";
    ASSERT_TRUE(TapOn(ElementKind::Button, "Custom"));
    const std::string assist = "辅助:格式【道具id 值】";
    for (const char* name : {"关卡数据检测", "日志打印开关"}) EXPECT_TRUE(GUI::Shows(ElementKind::Button, name)) << name;
    ASSERT_TRUE(GUI::Shows(ElementKind::Button, assist));

    // Kind 1 is coins: "1 50" grants fifty. The field starts with "1".
    ASSERT_TRUE(TapOn(ElementKind::TextField, ReportExtensionGameCustom::text));
    GUI::TypeText(" 50");
    StepFrames(1);
    ASSERT_TRUE(GUI::Shows(ElementKind::TextField, "1 50"));
    const int64_t coins = PlayerDataCtr::I().CoinNum();
    ASSERT_TRUE(TapOn(ElementKind::Button, assist));
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), coins + 50);
    StepFrames(10);
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), coins + 50) << "one press granted more than once";

    // The game gone, its functions go with it.
    GameFrame::MsgDispatcher::SendMessage("ReadyExitGame");
    StepFrames(5);
    EXPECT_FALSE(GUI::Shows(ElementKind::Button, assist));
}

}  // namespace
}  // namespace Proj_Brov3D::testing
