/*
 * Tests which game, or the menu, the launcher opens for a given mix of jump setting, default game
 * and stored game. Each launch test prepares the store if it needs one, calls Launch, then checks
 * the scene counters, the log and the chosen name. A second fixture checks the sorting layers the
 * launcher registers.
 */
#include "app/launch/GameCollectionMain.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/SortingLayer.h"
#include "tests/app/launch/LaunchTest.h"

namespace GameFrame {
namespace {

class GameCollectionMainTest : public testing::LaunchTest {
protected:
    // Builds the launcher in code and steps frames until a scene counter rises, for at most 120
    // steps. Running out of steps does not fail here, so the tests have to check the counters or
    // other results themselves.
    void Launch(bool jump, const std::string& defaultGame, bool defaultWins = false) {
        auto go = engine::GameObject::Create("GameCollection");
        auto main = go->AddComponent<GameCollection::Main>();
        // The fields are set after AddComponent, so the tests depend on the launcher reading them
        // later than the moment it is added.
        main->JumpChoiseGame = jump;
        main->DefaultGame = defaultGame;
        main->DefaultGameWins = defaultWins;
        // Until a scene (menu or game) is reached, or the launch plainly stopped.
        StepUntil([&] { return gameScenes + menuScenes > 0; }, 120);
    }
};

TEST_F(GameCollectionMainTest, WithoutJumpOpensTheMenuScene) {
    // A default game is passed although jump is off, to show that it is then ignored.
    Launch(false, "DwPuzzle");
    EXPECT_EQ(menuScenes, 1);
    EXPECT_EQ(gameScenes, 0);
    EXPECT_EQ(GameFrameEntry::GameMenuSceneName(), "SampleScene");
    // The user store is loaded on the menu path as well.
    EXPECT_TRUE(UserDataPrefs::IsLoaded());
}

TEST_F(GameCollectionMainTest, JumpWithoutStoredGameStoresAndStartsTheDefault) {
    Launch(true, "Proj_Gearloft");
    EXPECT_TRUE(log().Contains("本地没有存储主玩发,启动默认值=Proj_Gearloft"));
    // The default is written to the store too, so it counts as the stored game from then on.
    EXPECT_EQ(GlobalData::MineGameMainGame(), "Proj_Gearloft");
    EXPECT_TRUE(log().Contains("进入到GameFrameLoad场景"));
    EXPECT_EQ(gameScenes, 1);
    EXPECT_EQ(menuScenes, 0);
}

TEST_F(GameCollectionMainTest, JumpPrefersTheStoredGame) {
    // The store is initialised before the launch so that a main game can be put in it.
    UserDataPrefs::OnInit();
    GlobalData::SetMineGameMainGame("Proj_Brov3D");
    Launch(true, "Proj_Gearloft");
    EXPECT_TRUE(log().Contains("启动本地存储的主玩发=Proj_Brov3D"));
    // The default was Proj_Gearloft, so this name can only have come from the store.
    EXPECT_EQ(AppSetting::MineGameName(), "Proj_Brov3D");
}

// The app's command line names a game: it starts even though the store remembers another,
// and becomes the stored main game; a name the app does not carry still opens the menu.
TEST_F(GameCollectionMainTest, GameNamedOnTheCommandLineWinsOverTheStoredOne) {
    UserDataPrefs::OnInit();
    GlobalData::SetMineGameMainGame("Proj_Brov3D");
    Launch(true, "DwPuzzle", true);
    EXPECT_TRUE(log().Contains("启动指定的游戏=DwPuzzle"));
    // Rules out that the stored game was started first and then replaced.
    EXPECT_FALSE(log().Contains("启动本地存储的主玩发=Proj_Brov3D"));
    EXPECT_EQ(AppSetting::MineGameName(), "DwPuzzle");
    EXPECT_EQ(GlobalData::MineGameMainGame(), "DwPuzzle");
    EXPECT_EQ(gameScenes, 1);
}

TEST_F(GameCollectionMainTest, UnknownGameNamedOnTheCommandLineOpensTheMenu) {
    UserDataPrefs::OnInit();
    GlobalData::SetMineGameMainGame("Proj_Brov3D");
    Launch(true, "Nope", true);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Nope"));
    // The valid stored game Proj_Brov3D is not used as a fallback: a named game that is unknown
    // leads to the menu.
    EXPECT_EQ(menuScenes, 1);
    EXPECT_EQ(gameScenes, 0);
}

TEST_F(GameCollectionMainTest, StoredNameOutsideTheAppFallsBackToTheDefault) {
    UserDataPrefs::OnInit();
    // A name that is no game of the app is logged as an error and the default takes its place.
    GlobalData::SetMineGameMainGame("../Evil");
    Launch(true, "DwPuzzle");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "../Evil"));
    EXPECT_EQ(AppSetting::MineGameName(), "DwPuzzle");
}

TEST_F(GameCollectionMainTest, UnknownDefaultGameOpensTheMenu) {
    // Nothing is stored by this test, so there is no other game to fall back on and the menu
    // opens.
    Launch(true, "Nope");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Nope"));
    EXPECT_EQ(menuScenes, 1);
}

}  // namespace
}  // namespace GameFrame

namespace GameFrame {
namespace {

class AppSortingLayersTest : public testing::LaunchTest {};

// Effects on "Top" must draw above windows on "UIWindow": the launcher's own list says so.
TEST_F(AppSortingLayersTest, TheLauncherRegistersWindowsBeneathTopEffects) {
    // Clears layers left by earlier code, so the list below comes from this launcher alone.
    engine::SortingLayer::Reset();
    auto go = engine::GameObject::Create("GameCollection");
    // No frame is stepped afterwards: the layers have to be registered while the component is
    // being added.
    go->AddComponent<GameCollection::Main>();
    const auto& layers = engine::SortingLayer::layers();
    // The order matters as well as the names, since a later entry has the higher layer value and
    // draws above.
    EXPECT_EQ(layers, (std::vector<std::string>{"Default", "UIWindow", "Top"}));
    EXPECT_LT(engine::SortingLayer::GetLayerValueFromName("UIWindow"), engine::SortingLayer::GetLayerValueFromName("Top"));
    EXPECT_LT(engine::SortingLayer::GetLayerValueFromName("Default"), engine::SortingLayer::GetLayerValueFromName("UIWindow"));
}

}  // namespace
}  // namespace GameFrame
