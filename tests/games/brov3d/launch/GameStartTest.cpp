// The tile puzzle started through the loader from its packaged assets: it reaches its main
// procedure with its tables, level file and controllers in place, and leaves cleanly on exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/ProcedureManager.h"
#include "framework/kernel/core/GameFrameHooks.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/hook/Hook.h"
#include "framework/launch/GameRootRegistry.h"
#include "games/brov3d/GameRegistration.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/PlayerModel.h"
#include "games/brov3d/root/MineGameMain.h"
#include "games/brov3d/root/Procedures.h"
#include "native/NativeLayer.h"
#include "sdk/bridge/DebugWindow.h"
#include "sdk/bridge/ReportExtensionGameCustom.h"
#include "sdk/widgets/VideoBtnManager.h"
#include "tests/app/launch/LaunchTest.h"
#include "tests/app/launch/MissingConfig.h"
#include "tests/games/brov3d/Brov3DReset.h"
#include "tests/support/HookCheck.h"
#include "tests/support/SaveReads.h"

namespace Proj_Brov3D::testing {
namespace {


class GameStart : public GameFrame::testing::LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        ResetBrov3D();
        SetWallClock(2026, 12, 30, 10, 0, 0);
        native_ = native::NativeLayer::Install();
        native_->SetAnswer("isDebugVersion", true);
        games::brov3d::RegisterGame();
        GameFrame::GameRootRegistry::RegisterScene([](engine::Scene&) {});
        PackRealAssets();
    }
    void TearDown() override {
        ResetBrov3D();
        LaunchTest::TearDown();
    }

    static GameFrame::ProcedureBase* Current() {
        auto pm = GameFrame::GameFrameEntry::HaveModule<GameFrame::ProcedureManager>();
        if (!pm) return nullptr;
        try {
            return pm->CurrentProcedure();
        } catch (const std::exception&) {
            return nullptr;  // no procedure registered yet
        }
    }
    static bool InMainProcedure() { return dynamic_cast<Procedure::ProcedureStarGame*>(Current()) != nullptr; }

    std::shared_ptr<native::NativeLayer> native_;
};

TEST_F(GameStart, ThePackagedGameReachesItsMainProcedureWithItsDataLoaded) {
    GameFrame::GlobalData::MineAppName = "Proj_Brov3D";
    VisitLoader();
    ASSERT_TRUE(StepUntil([&] { return InMainProcedure(); }, 3000)) << "the game never reached its main procedure";
    EXPECT_TRUE(MineGameMain::EnterGame);
    // The configuration bundle was read, not just marked as read.
    EXPECT_TRUE(ConfigMgr::Instance().IsInitialize);
    EXPECT_FALSE(ConfigMgr::Instance().dicProps.empty());
    EXPECT_FALSE(ConfigMgr::Instance().dicLevelItemTypeA.empty());
    // The pre-load waited for the level file before moving on.
    ASSERT_TRUE(LevelMgr::I().LoadComplete);
    ASSERT_TRUE(LevelMgr::I().LevelInfo.has_value());
    EXPECT_FALSE(LevelMgr::I().LevelInfo->empty());
    // The controllers were registered and initialised: the record's prop lists are normalised.
    EXPECT_FALSE(PlayerDataCtr::I().PropsNum().empty());
}

TEST_F(GameStart, TheLevelFileIsLoggedBetweenItsRequestAndTheStackCount) {
    GameFrame::GlobalData::MineAppName = "Proj_Brov3D";
    VisitLoader();
    ASSERT_TRUE(StepUntil([&] { return InMainProcedure(); }, 3000));
    ASSERT_TRUE(LevelMgr::I().LevelInfo.has_value());
    std::ifstream in(std::string(PLAYBOX_SOURCE_DIR) + "/assets/Proj_Brov3D/Data/LevelMgr.txt", std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(file.empty());
    // The request, the asset it found, the file's whole text, then the count of its stacks.
    const std::vector<std::string> order{"关卡配置为>>>>>>>>>>>>>>>>>>>>>>>>>>:, LevelMgr", "????????, LevelMgr", file,
                                         "关卡模型配置加载完成!!! 共有【" + std::to_string(LevelMgr::I().LevelInfo->size()) + "】关"};
    size_t at = 0;
    for (const auto& line : log().lines()) {
        if (at < order.size() && line.text.find(order[at]) != std::string::npos) ++at;
    }
    EXPECT_EQ(at, order.size()) << "missing or out of order: " << (at < order.size() ? order[at].substr(0, 80) : "");
    GameFrame::MsgDispatcher::SendMessage("ReadyExitGame");
    StepFrames(5);
}

TEST_F(GameStart, ReadyExitGameLeavesTheGameAndDropsItsListeners) {
    GameFrame::GlobalData::MineAppName = "Proj_Brov3D";
    VisitLoader();
    ASSERT_TRUE(StepUntil([&] { return InMainProcedure(); }, 3000));
    bool exitLogic = false;
    GameFrame::MsgDispatcher::AddEventListener("MineGameExitLogic",
                                               GameFrame::MsgDispatcher::EventHandler([&](const engine::BoxArray*) { exitLogic = true; }));
    GameFrame::MsgDispatcher::SendMessage("ReadyExitGame");
    EXPECT_TRUE(exitLogic);
    EXPECT_FALSE(MineGameMain::EnterGame);
    // The exit cleared every listener: a second request reaches nobody.
    exitLogic = false;
    GameFrame::MsgDispatcher::SendMessage("MineGameExitLogic");
    EXPECT_FALSE(exitLogic);
    StepFrames(5);
}

}  // namespace
}  // namespace Proj_Brov3D::testing

namespace Proj_Brov3D::testing {
namespace {

TEST_F(GameStart, StartUpLinesComeInOrderAndTheRecordIsReadBackByTheNextRun) {
    GameFrame::GlobalData::MineAppName = "Proj_Brov3D";
    VisitLoader();
    ASSERT_TRUE(StepUntil([&] { return InMainProcedure(); }, 3000));
    StepFrames(30);
    const std::vector<std::string> order{"进入到小游戏场景:Proj_Brov3D", "模块注册完成", "模块Initialize完成",
                                         "LoadingUIOpen",                 "ConfigLoadOver", "开始游戏",
                                         "预加载完成",                    "显示UI"};
    size_t at = 0;
    for (const auto& line : log().lines()) {
        // A new player's start-up is clean: no error and no warning.
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
        if (at < order.size() && line.text.find(order[at]) != std::string::npos) ++at;
    }
    EXPECT_EQ(at, order.size()) << "missing or out of order: " << (at < order.size() ? order[at] : "");
    // The first entry clears the new-user mark and holds interstitials back.
    EXPECT_FALSE(PlayerDataCtr::I().NewUser());
    EXPECT_GE(ADCtr::I().firstInterstADTimer, 0);
    EXPECT_NE(GameFrame::VideoBtnManager::GetVideoBtnData(1001), nullptr) << "the video-button table is installed";
    PlayerDataCtr::I().AddOrSubCoin(321, false);

    // Losing focus saves; the next run reads the record back.
    engine().SendApplicationFocus(false);
    EXPECT_TRUE(log().Contains("数据存储完成"));
    // The file written is the encrypted record: a fresh save manager reads it back.
    auto reader = std::make_shared<PlayerDataMgr>();
    reader->OnInit();
    EXPECT_EQ(reader->playData.CoinNum, 321);
    EXPECT_FALSE(reader->playData.NewUser);
    GameFrame::MsgDispatcher::SendMessage("ReadyExitGame");
    StepFrames(5);
}

TEST_F(GameStart, TheGameInstallsEveryHookAndItsTestFunctionsAsItStarts) {
    GameFrame::GlobalData::MineAppName = "Proj_Brov3D";
    VisitLoader();
    ASSERT_TRUE(StepUntil([&] { return InMainProcedure(); }, 3000));
    StepFrames(30);
    // Asked of the hook registry: every hook of the game, however many there are.
    ASSERT_FALSE(GameFrame::HookRegistry::OfOwner("Proj_Brov3D").empty());
    EXPECT_TRUE(engine::testing::NoEmptyHooks(
        {"Proj_Brov3D", GameFrame::HookOwner::App, GameFrame::HookOwner::RunningGame}));
    EXPECT_FALSE(log().Contains("is empty: nothing installed it"));
    // The start procedure's developer commands reach the test panel of a debug version.
    const auto* functions = GameFrame::ReportExtensionGameCustom::Functions();
    ASSERT_NE(functions, nullptr) << "no test panel in a debug version";
    std::vector<std::string> names;
    for (const auto& f : *functions) names.push_back(f.functionName);
    for (const char* name : {"辅助:格式【道具id 值】", "关卡数据检测", "日志打印开关"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    GameFrame::MsgDispatcher::SendMessage("ReadyExitGame");
    StepFrames(5);
    // Leaving the game empties its hooks, so nothing of it is called inside the next game.
    EXPECT_TRUE(engine::testing::NoInstalledHooks({"Proj_Brov3D", GameFrame::HookOwner::RunningGame}));
}

TEST_F(GameStart, TheDebugItemGrantGoesToThisGameWhileItRunsAndToNoneAfter) {
    GameFrame::GlobalData::MineAppName = "Proj_Brov3D";
    VisitLoader();
    ASSERT_TRUE(StepUntil([&] { return InMainProcedure(); }, 3000));
    const int64_t coins = PlayerDataCtr::I().CoinNum();
    GameFrame::DebugWindow::AddItem("1;50");  // kind 1: coins
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), coins + 50);
    GameFrame::DebugWindow::AddItem("1;lots");
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), coins + 50);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "lots"));
    GameFrame::MsgDispatcher::SendMessage("ReadyExitGame");
    StepFrames(5);
    EXPECT_FALSE(GameFrame::DebugWindow::itemGrant) << "the grant outlived the game";
}

TEST_F(GameStart, AHookTheGameLeavesEmptyIsNamedByTheRegistry) {
    GameFrame::Hook<int(int)> unfilled{"GameStartTest::unfilled", "Proj_Brov3D"};
    GameFrame::GlobalData::MineAppName = "Proj_Brov3D";
    VisitLoader();
    ASSERT_TRUE(StepUntil([&] { return InMainProcedure(); }, 3000));
    EXPECT_EQ(GameFrame::HookRegistry::Names(GameFrame::HookRegistry::Empty("Proj_Brov3D")),
              "GameStartTest::unfilled");
    // Its calls answer neutrally and log its name once.
    EXPECT_EQ(unfilled(3), 0);
    EXPECT_EQ(unfilled(3), 0);
    int lines = 0;
    for (const auto& line : log().lines()) {
        lines += line.text.find("hook GameStartTest::unfilled") != std::string::npos;
    }
    EXPECT_EQ(lines, 1);
    GameFrame::MsgDispatcher::SendMessage("ReadyExitGame");
    StepFrames(5);
}

// The launcher settles the app's languages (all five the game ships) before the game starts;
// the root takes them from there, so an English device plays in English.
TEST_F(GameStart, EnglishDeviceGetsEnglishTextsFromTheLaunchersLanguages) {
    using GameFrame::LocalELangLibrary;
    native_->SetAnswer("getSystemLanguage", 0);
    const LocalELangLibrary shipped = LocalELangLibrary::ZH_CN | LocalELangLibrary::ZH_TW | LocalELangLibrary::EN |
                                      LocalELangLibrary::JA | LocalELangLibrary::KO;
    GameFrame::LangModule::GetAPPLangType(shipped, GameFrame::ELangType::ZH_CN);
    GameFrame::GlobalData::MineAppName = "Proj_Brov3D";
    VisitLoader();
    ASSERT_TRUE(StepUntil([] { return InMainProcedure(); }, 900));
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    ASSERT_TRUE(lang);
    EXPECT_EQ(lang->LangType(), GameFrame::ELangType::EN);
    EXPECT_EQ(lang->Get("UI.Tip1"), "Not enough coins");
}

// A start on the saves of an earlier run reads each save file of the game once.
TEST_F(GameStart, TheSecondStartReadsEachSaveFileOnce) {
    GameFrame::GameFrameEntry::StartGame("Proj_Brov3D", "SampleScene");
    ASSERT_TRUE(StepUntil([] { return InMainProcedure(); }, 3000));
    StepFrames(30);
    GameFrame::GameFrameHooks::Current().isGameHomeVorixEngine = [] { return true; };
    GameFrame::GameFrameEntry::BackToGameGameMenu();
    ASSERT_TRUE(StepUntil([&] { return menuScenes == 1; }, 600)) << "the menu never came back";
    StepFrames(10);

    const auto before = GameFrame::DataManagerHelper::LocalReads();
    GameFrame::GameFrameEntry::StartGame("Proj_Brov3D", "SampleScene");
    ASSERT_TRUE(StepUntil([] { return InMainProcedure(); }, 3000));
    StepFrames(30);
    EXPECT_TRUE(engine::testing::EachSaveReadOnce(before));
    GameFrame::MsgDispatcher::SendMessage("ReadyExitGame");
    StepFrames(5);
}

TEST_F(GameStart, MissingConfigurationBundleEndsTheLoadingWithAWayBackToTheMenu) {
    ASSERT_TRUE(GameFrame::testing::RemovePackedBundle("proj_brov3d", "data/config"));
    // Started from the menu, as the launcher does, so there is a menu to go back to.
    GameFrame::GameFrameEntry::StartGame("Proj_Brov3D", "SampleScene");
    GameFrame::testing::ExpectMissingConfigLeadsBackToMenu<MineGameMain>(
        [&](std::function<bool()> done) { return StepUntil(done, 900); }, menuScenes);
}

}  // namespace
}  // namespace Proj_Brov3D::testing
