// The water-sort game wired as it ships: every hook it relies on is installed by the start-up
// the app runs and cleared when it exits, the item grant reaches its items, and its sounds are
// packed and played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/Routine.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/GameFrameHooks.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/resources/assets/LoadHelper.h"
#include "framework/ui/UIModule.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/Records.h"
#include "games/dwpuzzle/SkinControl.h"
#include "games/dwpuzzle/ui/SettingUI.h"
#include "games/dwpuzzle/UtilityHelper.h"
#include "sdk/bridge/DebugWindow.h"
#include "tests/games/dwpuzzle/game/DwPuzzleGameTest.h"
#include "tests/support/HookCheck.h"
#include "tools/dwpuzzle/solver/WaterSortSolver.h"

namespace DwPuzzle::testing {
namespace {

using engine::LogLevel;

class Wiring : public DwPuzzleGameTest {};

TEST_F(Wiring, StartingTheGameAsTheAppDoesInstallsEveryHookItUsesAndLeavingClearsThem) {
    using namespace GameFrame;
    ASSERT_FALSE(DebugWindow::itemGrant);
    StartGame();
    EXPECT_TRUE(engine::testing::NoEmptyHooks({"DwPuzzle", HookOwner::App, HookOwner::RunningGame}));
    // Back to the app's menu: nothing of this game is left to be called inside the next one.
    GameFrameHooks::Current().isGameHomeVorixEngine = [] { return true; };
    GameFrameEntry::SetGameMenuSceneName("SampleScene");
    GameFrameEntry::BackToGameGameMenu();
    ASSERT_TRUE(StepUntil([this] { return menuScenes == 1; }));
    EXPECT_TRUE(engine::testing::NoInstalledHooks({"DwPuzzle", HookOwner::RunningGame}));
    DebugWindow::AddItem("10002;50");
    EXPECT_TRUE(log().Contains(LogLevel::Error, "hook DebugWindow::itemGrant (RunningGame) is empty"));
}

// The grant hook is process-wide: a game played before this one (its root installs its own grant)
// must not keep receiving the grants once this game's root has started.
TEST_F(Wiring, StartingTheRootTakesTheItemGrantBackFromTheGamePlayedBefore) {
    std::vector<int> earlierGame;
    GameFrame::DebugWindow::itemGrant = [&](int id, const std::string&) { earlierGame.push_back(id); };
    StartGame();
    const int coins = LevelControl::I().CoinNum();
    GameFrame::DebugWindow::AddItem("10002;50");
    EXPECT_TRUE(earlierGame.empty());
    EXPECT_EQ(LevelControl::I().CoinNum(), coins + 50);
}

TEST_F(Wiring, TheDeveloperItemGrantReachesThisGamesItems) {
    StartGame();
    auto& level = LevelControl::I();
    const int coins = level.CoinNum();
    const int undos = level.curRevoNum;
    // Rows of the shipped item table: 10001 undo, 10002 coins, 10003.. skins.
    GameFrame::DebugWindow::AddItem("10002;500");
    EXPECT_EQ(level.CoinNum(), coins + 500);
    auto saved = GameFrame::Json::ToObject<LevelSaveData>(level.levelMgr->ReadLocalData());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->coinNum, coins + 500);
    GameFrame::DebugWindow::AddItem("10001;2");
    EXPECT_EQ(level.curRevoNum, undos + 2);
    const auto& row = *ConfigMgr::Instance().dicItem.at(10005);
    const int skinId = (row.typeParam == 0 ? 200 : 100) + row.itemParam;
    GameFrame::DebugWindow::AddItem("10005;");
    EXPECT_NE(std::find(SkinControl::I().unlockSkinIds.begin(), SkinControl::I().unlockSkinIds.end(), skinId),
              SkinControl::I().unlockSkinIds.end());
    // Unknown items and amounts that are not positive grant nothing, with a word.
    GameFrame::DebugWindow::AddItem("424242;1");
    GameFrame::DebugWindow::AddItem("10002;-5");
    GameFrame::DebugWindow::AddItem("10002;many");
    EXPECT_EQ(level.CoinNum(), coins + 500);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "道具表没有这个道具"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "道具数量无效"));
}

TEST_F(Wiring, EverySoundOfTheAudioTableIsPackedAndTheFirstPourPlaysIt) {
    engine::AudioTrace::Enable();
    StartGame();
    // Each sound the table names loads from the packed bundles.
    for (const auto& [id, row] : ConfigMgr::Instance().dicAudio) {
        SCOPED_TRACE(row->ResPath);
        auto task = GameFrame::LoadHelper::LoadSound(row->ResPath);
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 120));
        auto clip = task.GetResult();
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->length(), 0.0f);
    }
    // A first start is silent until the player turns the sound on in the settings window.
    EXPECT_LT(GameFrame::GlobalData::SoundGameVolume(), 0.01f);
    auto settings = UI()->Show<SettingUI>();
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(settings->viewObject); }, 60));
    StepFrames(5);  // its handlers are bound once it has opened
    ASSERT_TRUE(Press(*settings, "btnSoundSwift"));
    EXPECT_GT(GameFrame::GlobalData::SoundGameVolume(), 0.99f);
    ASSERT_TRUE(Press(*settings, "btnContinue"));
    ASSERT_TRUE(StepUntil([&] { return !UI()->GetUI<SettingUI>(); }, 60));
    // Level 1's first pour is heard.
    engine::AudioTrace::Clear();
    auto solved = dwpuzzle_tools::WaterSortSolver::Solve(BoardNow());
    ASSERT_TRUE(solved.solved);
    Pour(solved.moves[0].from, solved.moves[0].to);
    StepFrames(30);
    bool poured = false;
    std::string heard;
    for (const auto& r : engine::AudioTrace::Records()) {
        poured = poured || (r.clip == "pushWater" && r.volume > 0);
        heard += " " + r.clip + "@" + std::to_string(r.volume);
    }
    EXPECT_TRUE(poured) << "heard:" << heard;
    // Every row of the table plays its own sound through the game's sound shortcut.
    for (const auto& [id, row] : ConfigMgr::Instance().dicAudio) {
        SCOPED_TRACE(row->ResPath);
        engine::AudioTrace::Clear();
        UtilityHelper::PlayAudio(id);
        StepFrames(10);
        ASSERT_EQ(engine::AudioTrace::Records().size(), 1u);
        EXPECT_EQ("Audio/" + engine::AudioTrace::Records()[0].clip, row->ResPath);
    }
    EXPECT_FALSE(log().Contains(LogLevel::Error, "Audio/"));
}

}  // namespace
}  // namespace DwPuzzle::testing
