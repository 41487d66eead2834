// The water-sort game wired as it ships: every hook it relies on is installed by the start-up
// the app runs, the item grant reaches its items, and its sounds are packed and played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/core/Routine.h"
#include "framework/kernel/data/DataManagerBase.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/resources/assets/LoadHelper.h"
#include "framework/ui/ConfirmTips.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/UIReportHooks.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/Records.h"
#include "games/dwpuzzle/SkinControl.h"
#include "games/dwpuzzle/ui/SettingUI.h"
#include "games/dwpuzzle/UtilityHelper.h"
#include "sdk/bridge/AppUserManager.h"
#include "sdk/bridge/DebugWindow.h"
#include "sdk/bridge/EvaluateUI.h"
#include "tests/games/dwpuzzle/game/DwPuzzleGameTest.h"
#include "tools/dwpuzzle/solver/WaterSortSolver.h"

namespace DwPuzzle::testing {
namespace {

using engine::LogLevel;

class Wiring : public DwPuzzleGameTest {};

TEST_F(Wiring, StartingTheGameAsTheAppDoesInstallsEveryHookItUses) {
    ASSERT_FALSE(GameFrame::DebugWindow::itemGrant);
    StartGame();
    using namespace GameFrame;
    struct Hook {
        const char* name;
        bool set;
    };
    const Hook hooks[] = {
        {"DebugWindow::itemGrant", static_cast<bool>(DebugWindow::itemGrant)},
        {"UIReportHooks::openUI", static_cast<bool>(UIReportHooks::openUI)},
        {"UIReportHooks::closeUI", static_cast<bool>(UIReportHooks::closeUI)},
        {"ConfirmTips::frameworkText", static_cast<bool>(ConfirmTips::frameworkText)},
        {"ConfirmTips::langText", static_cast<bool>(ConfirmTips::langText)},
        {"GlobalData::daysSinceFirstLaunchSource", static_cast<bool>(GlobalData::daysSinceFirstLaunchSource)},
        {"GlobalData::isDebugBuildSource", static_cast<bool>(GlobalData::isDebugBuildSource)},
        {"GlobalData::isVideoSwitchOpenSource", static_cast<bool>(GlobalData::isVideoSwitchOpenSource)},
        {"LangModule::systemLanguageProvider", static_cast<bool>(LangModule::systemLanguageProvider)},
        {"LangModule::refreshLang", static_cast<bool>(LangModule::refreshLang)},
        {"AppSetting::platformNameProvider", static_cast<bool>(AppSetting::platformNameProvider)},
        {"EvaluateUI::reportEvent", static_cast<bool>(EvaluateUI::reportEvent)},
        {"AppUserManager::showEvaluateWindow", static_cast<bool>(AppUserManager::showEvaluateWindow)},
        {"DataManagerBase::loginProcedureSource", static_cast<bool>(DataManagerBase::loginProcedureSource)},
    };
    for (const Hook& h : hooks) EXPECT_TRUE(h.set) << h.name << " is left empty";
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
    engine::AudioPlayLog::Clear();
    auto solved = dwpuzzle_tools::WaterSortSolver::Solve(BoardNow());
    ASSERT_TRUE(solved.solved);
    Pour(solved.moves[0].from, solved.moves[0].to);
    StepFrames(30);
    bool poured = false;
    std::string heard;
    for (const auto& r : engine::AudioPlayLog::Records()) {
        poured = poured || (r.clip == "pushWater" && r.volume > 0);
        heard += " " + r.clip + "@" + std::to_string(r.volume);
    }
    EXPECT_TRUE(poured) << "heard:" << heard;
    // Every row of the table plays its own sound through the game's sound shortcut.
    for (const auto& [id, row] : ConfigMgr::Instance().dicAudio) {
        SCOPED_TRACE(row->ResPath);
        engine::AudioPlayLog::Clear();
        UtilityHelper::PlayAudio(id);
        StepFrames(10);
        ASSERT_EQ(engine::AudioPlayLog::Records().size(), 1u);
        EXPECT_EQ("Audio/" + engine::AudioPlayLog::Records()[0].clip, row->ResPath);
    }
    EXPECT_FALSE(log().Contains(LogLevel::Error, "Audio/"));
}

}  // namespace
}  // namespace DwPuzzle::testing
