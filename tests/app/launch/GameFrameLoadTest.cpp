/*
 * Tests the loader scene: module start-up in order, the request for the game scene, the return to
 * a menu, and requests from the native layer. Tests set the globals that the loader reads, call
 * VisitLoader and step frames. Results are read from the scene counters, the log and the module
 * registry.
 */
#include "app/launch/GameFrameLoad.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"

#include "framework/resources/assets/ResourcesModule.h"
#include "framework/ui/UIModule.h"
#include "tests/app/launch/LaunchTest.h"

namespace GameFrame {
namespace {

using engine::LogLevel;

class GameFrameLoadTest : public testing::LaunchTest {};

TEST_F(GameFrameLoadTest, InitialisesTheResourceModulesOneAtATimeThenRequestsTheGameScene) {
    PackRealAssets();
    // Set before the visit, because the loader takes the game to start from this global.
    GlobalData::MineAppName = "DwPuzzle";
    VisitLoader();
    const char* steps[] = {"初始化VersionMondule完成", "AssetbundleModule初始化完成", "ResourcesModule初始化完成",
                           "模块Initialize完成"};
    // Holds the frame in which each log line was first seen; -1 means not yet, which the check for
    // at least 0 below would catch.
    std::vector<int> seenAt(std::size(steps), -1);
    ASSERT_TRUE(StepUntil([&] {
        for (size_t i = 0; i < std::size(steps); ++i) {
            // The log keeps its lines, so without the test for a negative value each later frame
            // would overwrite the first sighting.
            if (seenAt[i] < 0 && log().Contains(steps[i])) seenAt[i] = engine::Time::frameCount();
        }
        return gameScenes == 1;
    }));
    EXPECT_TRUE(log().Contains("进入到GameFrameLoad场景"));
    EXPECT_EQ(AppSetting::MineGameName(), "DwPuzzle");
    // Each module finishes in a later frame than the one before it: the next starts only
    // after the previous one called back.
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(steps[i]);
        EXPECT_GE(seenAt[i], 0);
        // Compares steps 1 and 2 with their predecessors. Step 0 has none, and the last step is
        // left to the looser check after the loop.
        if (i > 0 && i + 1 < std::size(steps)) {
            EXPECT_GT(seenAt[i], seenAt[i - 1]);
        }
    }
    // The closing line may appear in the same frame as the last module's, so equality is allowed.
    EXPECT_GE(seenAt[3], seenAt[2]);
    EXPECT_TRUE(GameFrameEntry::IsStarted());
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
    std::vector<int> priorities;
    for (const auto& m : GameFrameEntry::Modules()) priorities.push_back(m->Priority());
    // Modules are listed from the highest priority to the lowest.
    EXPECT_EQ(priorities, (std::vector<int>{130, 120, 119}));
}

TEST_F(GameFrameLoadTest, NoGameOfThisAppAsksTheNativeLayerFromTheSecondVisitOn) {
    GlobalData::EngineType = 2;
    // A name outside the app's games, so the loader cannot start it itself.
    GlobalData::GameName = "Other";
    VisitLoader();
    StepFrames(1);
    // The first visit clears this flag and makes no native call; the second visit, below, does.
    EXPECT_FALSE(GameFrameLoad::IsFirstEnterLoadScene);
    EXPECT_FALSE(log().Contains("showUnionGameStatic"));
    VisitLoader();
    StepFrames(1);
    EXPECT_TRUE(log().Contains("调用代理层showUnionGameStatic:gameType[2]gameName[Other]"));
    // Handing over to the native layer opens neither a game scene nor a menu scene here.
    EXPECT_EQ(gameScenes + menuScenes, 0);
}

TEST_F(GameFrameLoadTest, MenuReturnGoesToTheMenuSceneOrTheNativeHome) {
    struct Case {
        const char* appName;
        const char* menuScene;
        int menus;
        const char* line;
        LogLevel level;
    };
    // App name "-1" goes to the native home even though a menu scene is set. "0" opens the menu
    // scene, or logs an error when that scene's name is empty.
    const Case cases[] = {
        {"-1", "SampleScene", 0, "调用代理层goUnionGameHomeStatic:", LogLevel::Info},
        {"0", "SampleScene", 1, "进入到GameFrameLoad场景", LogLevel::Info},
        {"0", "", 0, "游戏菜单场景是空的", LogLevel::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.appName) + "/" + c.menuScene);
        // The counter and the log are shared by the cases, so each case starts by clearing them.
        menuScenes = 0;
        log().Clear();
        GlobalData::MineAppName = c.appName;
        GameFrameEntry::SetGameMenuSceneName(c.menuScene);
        // Set again for each case, so that no case depends on the flag lasting beyond a visit.
        GameFrameEntry::SetIsGoGameMenu(true);
        VisitLoader();
        StepFrames(2);
        EXPECT_EQ(menuScenes, c.menus);
        EXPECT_TRUE(log().Contains(c.level, c.line));
        EXPECT_EQ(gameScenes, 0);
    }
}

TEST_F(GameFrameLoadTest, NativeStartRequestAcceptsOnlyTheAppsGames) {
    VisitLoader();
    StepFrames(1);
    PLXSDKManager::Instance()->OnStartGameRequest("../../etc");
    EXPECT_TRUE(log().Contains(LogLevel::Error, "../../etc"));
    // The refused name leaves the global at "-1".
    EXPECT_EQ(GlobalData::MineAppName, "-1");
    // A refusal does not block the loader: a valid request afterwards still starts its game.
    PLXSDKManager::Instance()->OnStartGameRequest("Proj_pemto");
    EXPECT_TRUE(StepUntil([&] { return gameScenes == 1; }));
    EXPECT_EQ(AppSetting::MineGameName(), "Proj_pemto");
}

TEST_F(GameFrameLoadTest, PreviousGameIsShutDownAndItsWindowsClosed) {
    // Fetched before the visit, so its close count can still be read once the loader has begun
    // shutting down.
    auto ui = GameFrameEntry::GetModule<UIModule>();
    GlobalData::MineAppName = "DwPuzzle";
    VisitLoader();
    // Read before a frame is stepped: the windows are closed during the visit itself.
    EXPECT_EQ(ui->CloseAllCount(), 1);
    StepFrames(1);
    // One frame later the module is no longer registered, which HaveModule reports as null.
    EXPECT_EQ(GameFrameEntry::HaveModule<UIModule>(), nullptr);
}

TEST_F(GameFrameLoadTest, SwitchingGamesRunsTheLoaderAgainWithFreshModules) {
    GlobalData::MineAppName = "DwPuzzle";
    VisitLoader();
    ASSERT_TRUE(StepUntil([&] { return gameScenes == 1; }));
    // Kept to compare with the module that exists after the switch.
    auto first = GameFrameEntry::HaveModule<ResourcesModule>();
    GameFrameEntry::StartGame("Proj_Brov3D", "");
    // The counter runs on across both games, so 2 means the second game's scene was requested too.
    EXPECT_TRUE(StepUntil([&] { return gameScenes == 2; }));
    EXPECT_NE(GameFrameEntry::HaveModule<ResourcesModule>(), first);
    EXPECT_EQ(AppSetting::MineGameName(), "Proj_Brov3D");
}

}  // namespace
}  // namespace GameFrame
