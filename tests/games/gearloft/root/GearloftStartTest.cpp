/*
 * Runs the whole life of the game from the loader: start, play, saving, leaving and entering
 * again, together with the first start and a start without its configuration. Much of it is judged
 * by log lines, since their order shows the order of the start-up steps. The rest is read from the
 * player's data, the saved files and the title window. Tests that change an answer or remove a
 * bundle do so after SetUp and before the game starts, because the start-up reads them.
 * MineGameMain::EnterGame is the common sign that the player is in.
 */
#include "tests/games/gearloft/root/GearloftGameTest.h"

#include "engine/audio/AudioTrace.h"
#include "framework/kernel/config/ConfigRead.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/GameFrameHooks.h"
#include "framework/kernel/core/MineGameLogicModule.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/GameCombineDefine.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/player/VirtualCurrency.h"
#include "games/gearloft/root/GearloftControllers.h"
#include "games/gearloft/root/MineGameMain.h"
#include "games/gearloft/ui/MainPanelUI.h"
#include "native/NativeLayer.h"
#include "sdk/bridge/DebugWindow.h"
#include "sdk/bridge/ReportExtensionGameCustom.h"
#include "tests/app/launch/MissingConfig.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

using namespace GameFrame;
using GearloftStartTest = GearloftGameTest;

TEST_F(GearloftStartTest, StartsUpInOrderAndLetsThePlayerIn) {
    // A debug version's SDK start makes the log viewer the test panel draws on.
    ReportExtensionGameCustom::CreateLogViewer();
    EnterGearloft();
    const char* steps[] = {"进入到小游戏场景:", "模块注册完成", "模块Initialize完成", "OpenLoadingUI", "LoadingUIOpen",
                           "ConfigLoadOver", "初始化DataManagerPool完成", "开始游戏", "预加载完成", "显示UI"};
    int previous = -1;
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        const int at = LineOf(step, previous);
        EXPECT_GT(at, previous);
        previous = at;
    }
    EXPECT_FALSE(log().Contains("配置文件不存在"));
    EXPECT_FALSE(log().Contains("中有相同键"));
    auto logic = GameFrameEntry::HaveModule<MineGameLogicModule>();
    ASSERT_TRUE(logic);
    EXPECT_EQ(logic->Controllers().size(), GearloftControllerNames().size());
    // The count is also fixed as a number, because a controller dropped together with its name
    // would still pass the comparison above.
    EXPECT_EQ(GearloftControllerNames().size(), 30u);
    EXPECT_TRUE(Player::PlayerControl::I().ActiveUpdate());
    // A debug build offers the test panel's commands.
    ASSERT_NE(ReportExtensionGameCustom::Functions(), nullptr);
    ASSERT_EQ(ReportExtensionGameCustom::Functions()->size(), 4u);
    // "关闭打印" hides the log viewer.
    const auto functions = *ReportExtensionGameCustom::Functions();
    ASSERT_EQ(functions[2].functionName, "关闭打印");
    functions[2].functionCallBack("1");
    EXPECT_FALSE(ReportExtensionGameCustom::reporter->activeSelf());
    // The debug window's item grant reaches this game's items: "3;7" gives seven diamonds.
    const int64_t diamonds = Player::PlayerControl::I().Diamond();
    DebugWindow::AddItem("3;7");
    EXPECT_EQ(Player::PlayerControl::I().Diamond(), diamonds + 7);
}

TEST_F(GearloftStartTest, ReleaseBuildRegistersNoTestPanelCommands) {
    // Replaces the fixture's fixed yes. It has to happen before EnterGearloft, since the commands
    // are registered during the start.
    GlobalData::isDebugBuildSource = [] { return false; };
    ReportExtensionGameCustom::CreateLogViewer();
    EnterGearloft();
    const auto* functions = ReportExtensionGameCustom::Functions();
    // No list and an empty list both mean that no command is offered.
    EXPECT_TRUE(!functions || functions->empty());
}

TEST_F(GearloftStartTest, FocusLossSavesEverythingModelsFirst) {
    EnterGearloft();
    // The 25 added here is the number looked for in the preferences below. A new player holds no
    // diamonds, so it is also the total.
    Player::PlayerControl::I().AddVirtualCurrency(VirtualCurrency::Diamond, engine::BigInteger(0), 25, false);
    // Nothing else in this test asks for a save, so the files and preferences checked below come
    // from losing focus.
    engine().SendApplicationFocus(false);
    EXPECT_TRUE(log().Contains("数据存储完成"));
    for (const char* model : {"PlayerManager", "ModuleOpenManager", "GameStatisticsManager"}) {
        SCOPED_TRACE(model);
        EXPECT_TRUE(std::filesystem::exists(DataFile(model)));
    }
    // The values in memory are dropped and loaded again, so the reads below show what was really
    // stored. The default of -1 tells a missing key from a stored 0.
    UserDataPrefs::ResetForTests();
    UserDataPrefs::OnInit();
    EXPECT_EQ(UserDataPrefs::GetInt(GameCombineDefine::Proj_GearloftAndProj_Wofr_ChannelId, -1), 0);
    EXPECT_EQ(UserDataPrefs::GetInt(GameCombineDefine::Proj_GearloftAndProj_Wofr_DiamondNumber, -1), 25);
}

TEST_F(GearloftStartTest, LeavingReturnsToTheMenuAndASecondEntryKeepsTheTables) {
    EnterGearloft();
    // Taken after the first entry has loaded its tables. An equal count after the second entry
    // means that no table was read again.
    const int32_t reads = ConfigRead::loadStartedCount();
    // The app's own menu is the home screen.
    GameFrameHooks::Current().isGameHomeVorixEngine = [] { return true; };
    GameFrameEntry::BackToGameGameMenu();
    // The counter is raised by the fixture's SampleScene callback, so 1 means the menu was loaded
    // exactly once.
    ASSERT_TRUE(StepUntil([this] { return menuScenes == 1; }));
    EXPECT_TRUE(log().Contains("客户端逻辑退出完成，开始释放资源"));
    EXPECT_FALSE(MineGameMain::EnterGame);
    EXPECT_TRUE(std::filesystem::exists(DataFile("PlayerManager")));
    // Clears the first entry's lines, so ConfigLoadOver below can only come from the second one.
    log().Clear();
    EnterGearloft();
    EXPECT_EQ(ConfigRead::loadStartedCount(), reads);
    EXPECT_TRUE(log().Contains("ConfigLoadOver"));
    EXPECT_TRUE(MineGameMain::EnterGame);
}

TEST_F(GearloftStartTest, FirstStartWaitsForTheTitleWindowsStartButton) {
    // With true this returns right after the start, so the test does its own waiting for the title
    // window and its view.
    EnterGearloft(true);
    ASSERT_TRUE(StepUntil([] {
        auto ui = GameFrameEntry::HaveModule<UIModule>();
        return ui && ui->GetUI("MainPanelUI") && ui->GetUI("MainPanelUI")->viewObject;
    }));
    // Sixty frames in which the game could have entered by itself. The flag must still be false
    // after them.
    StepFrames(60);
    EXPECT_FALSE(MineGameMain::EnterGame);
    auto panel = GameFrameEntry::GetModule<UIModule>()->GetUI<UI::MainPanelUI>();
    ASSERT_TRUE(panel);
    panel->OnStartClick();
    // No frame is stepped after the click, so pressing Start has to let the player in within the
    // call itself.
    EXPECT_TRUE(MineGameMain::EnterGame);
    EXPECT_FALSE(GlobalData::IsFirstStartGame);
}

// Each of three hidden buttons is shown, tapped and hidden again. All three must make the click
// sound, but only the share button may reach the native share call.
TEST_F(GearloftStartTest, TitleWindowsHiddenServiceButtonsShareOrSoundWhenShownAgain) {
    engine::AudioTrace::Enable();
    auto native = native::NativeLayer::Install();
    // This package name ends up in the shared store link, which is why the expected line below
    // contains it. It is set before the game starts.
    native->SetAnswer("getPackageName", "com.korvane.playbox");
    EnterGearloft(true);
    ASSERT_TRUE(StepUntil([] {
        auto ui = GameFrameEntry::HaveModule<UIModule>();
        return ui && ui->GetUI("MainPanelUI") && ui->GetUI("MainPanelUI")->viewObject;
    }));
    StepFrames(60);
    auto panel = GameFrameEntry::GetModule<UIModule>()->GetUI<UI::MainPanelUI>();
    ASSERT_TRUE(panel);
    auto clicks = [] {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise, so n is the number of click sounds so
        // far.
        for (const auto& record : engine::AudioTrace::Records()) n += record.clip == "btn";
        return n;
    };
    auto shares = [&] {
        int n = 0;
        for (const auto& call : native->Calls()) n += call.method == "shareText";
        return n;
    };
    const std::string line = "调用代理层share:" + GameFrameEntry::GetModule<LangModule>()->Get("GL.Share_Title") +
                             ",https://play.google.com/store/apps/details?id=com.korvane.playbox";
    const struct {
        const char* button;
        int shared;
    } cases[] = {{"btnShare", 1}, {"GDPRBtn", 0}, {"btnFeedBack", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto button = panel->viewObject->transform()->Find(c.button);
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->gameObject()->activeSelf()) << "hidden when the window opens";
        // A later version may show it again; a tap on it then answers.
        button->gameObject()->SetActive(true);
        StepFrames(2);
        // All three counts are taken just before the tap, so what the earlier buttons did does not
        // matter.
        const int soundsBefore = clicks(), sharesBefore = shares(), linesBefore = log().CountContaining(line);
        ASSERT_TRUE(engine::testing::ui::ClickPath(c.button, panel->viewObject));
        StepFrames(5);
        EXPECT_EQ(clicks(), soundsBefore + 1);
        EXPECT_EQ(shares(), sharesBefore + c.shared);
        EXPECT_EQ(log().CountContaining(line), linesBefore + c.shared);
        // Hidden again, so the next button is tapped on the same view as this one.
        button->gameObject()->SetActive(false);
    }
    // None of them starts the game.
    EXPECT_FALSE(MineGameMain::EnterGame);
    panel->OnStartClick();
    EXPECT_TRUE(MineGameMain::EnterGame);
}

TEST_F(GearloftStartTest, LayerRecordsParseLeniently) {
    // Records are split at underscores and fields at commas. The empty record and the lone 3 are
    // dropped for lack of a second field. In 5,x the x reads as 0, giving 5 and 0, and in 1,2,7
    // the extra 7 is ignored.
    const auto pairs = MineGameMain::ParseLayerCollisionMatrix("8,9__3_5,x_1,2,7");
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{8, 9}, {5, 0}, {1, 2}}));
}

TEST_F(GearloftStartTest, MissingConfigurationBundleEndsTheLoadingWithAWayBackToTheMenu) {
    // The bundle is taken away after SetUp has packed it and before the game starts, so the loader
    // meets the gap during loading.
    ASSERT_TRUE(GameFrame::testing::RemovePackedBundle("proj_gearloft", "data/config"));
    // The app's own menu is the home screen.
    GameFrameHooks::Current().isGameHomeVorixEngine = [] { return true; };
    // Started directly, because EnterGearloft would wait for a player who never gets in and fail
    // the test there.
    GameFrameEntry::StartGame("Proj_Gearloft", "SampleScene");
    GameFrame::testing::ExpectMissingConfigLeadsBackToMenu<MineGameMain>(
        [&](std::function<bool()> done) { return StepUntil(done, 900); }, menuScenes);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
