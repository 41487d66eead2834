// The water-sort game started from its packaged assets and played through its windows.
#include <gtest/gtest.h>

#include "framework/resources/json/Json.h"
#include "framework/ui/UIModule.h"
#include "games/dwpuzzle/ChallengeLevelControl.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/Consts.h"
#include "games/dwpuzzle/CupItem.h"
#include "games/dwpuzzle/GuideControl.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/PreLoadControl.h"
#include "games/dwpuzzle/Records.h"
#include "games/dwpuzzle/SkinControl.h"
#include "games/dwpuzzle/ui/ChallengeLevelUI.h"
#include "games/dwpuzzle/ui/GameSettleUI.h"
#include "games/dwpuzzle/ui/MainFun_2UI.h"
#include "games/dwpuzzle/ui/SkinUI.h"
#include "tests/games/dwpuzzle/game/DwPuzzleGameTest.h"
#include "tools/dwpuzzle/solver/WaterSortSolver.h"

namespace DwPuzzle::testing {
namespace {

using engine::LogLevel;

// Plays the packaged game as a player would: starts it, moves water by a solver or by single
// clicks, and answers the windows through their own button handlers. The tests then read coins,
// level number, cups and undo steps from the game's singletons, and some also read the JSON save.
// Windows, boards and pours arrive over later frames, so an action is followed by a wait that
// polls a condition up to a limit. The captured log serves to check the start-up order and to find
// the game's own errors.
class PlayThrough : public DwPuzzleGameTest {
protected:
    size_t LineOf(std::string_view text) {
        const auto& lines = log().lines();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].text.find(text) != std::string::npos) return i;
        }
        return std::string::npos;
    }
    // Error lines of the game and of its views.
    std::string GameErrors() {
        std::string out;
        for (const auto& line : log().lines()) {
            if (line.level != LogLevel::Error) continue;
            // Errors from elsewhere in the engine are left out. A line counts if it names the game
            // or a menu path, or holds one of the view names below in single quotes; the quotes
            // keep a longer name that merely contains one from matching.
            bool ours = line.text.find("DwPuzzle") != std::string::npos || line.text.find("MainMenu/") != std::string::npos;
            for (const char* view : {"MainFun_2UI", "GameSettleUI", "SettingUI", "HomeUI", "SkinUI", "UnlockUI",
                                     "ChallengeLevelUI", "ChallengeSucceedUI", "GuideUI", "CupItem", "SkinItem", "GiftItem"}) {
                ours = ours || line.text.find(std::string("'") + view + "'") != std::string::npos;
            }
            if (ours) out += line.text + "\n";
        }
        return out;
    }
};

// Each marker is looked up by its first appearance in the log, so one that is repeated later
// cannot upset the order.
TEST_F(PlayThrough, StartsWithTheStartUpLinesInOrderAndNoError) {
    StartGame();
    const char* lines[] = {"进入到小游戏场景:", "模块注册完成", "OpenLoadingUI", "ConfigLoadOver", "开始游戏",
                           "预加载完成", "显示主UI", "当前实际关卡："};
    size_t last = 0;
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const size_t at = LineOf(line);
        ASSERT_NE(at, std::string::npos);
        // Equal positions pass, because two markers may stand in the same log line.
        EXPECT_GE(at, last);
        last = at;
    }
    EXPECT_EQ(GameErrors(), "");
    // A new player's start-up warns about nothing either.
    for (const auto& line : log().lines()) EXPECT_NE(line.level, LogLevel::Warning) << line.text;
    EXPECT_EQ(LevelControl::I().CurLevelIndex(), 1);
    EXPECT_EQ(LevelControl::I().cupItems.size(), 4u);
    EXPECT_EQ(PreLoadControl::I().failedLoads, 0);
    EXPECT_TRUE(PreLoadControl::I().LoadIsCom());
}

TEST_F(PlayThrough, LevelOneByTheSolverOpensTheLevelEndPaysAndBuildsLevelTwo) {
    StartGame();
    auto& level = LevelControl::I();
    const int coins = level.CoinNum();
    // Copied as a number before play: by the end of the test curLevelConfig is level 2's row, with
    // a reward of its own.
    const int pass = level.curLevelConfig->passCoinNum;
    PlayBoardBySolver();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(StepUntil([&] { return UI()->GetUI<GameSettleUI>() != nullptr; }, 30));
    // Winning locks the board, moves the level number on and pays at once; the level-end window
    // only has to be answered for the next board to be built.
    EXPECT_TRUE(level.lockInput);
    EXPECT_EQ(level.CurLevelIndex(), 2);
    EXPECT_EQ(level.CoinNum(), coins + pass);
    // Written before the window says anything.
    auto saved = GameFrame::Json::ToObject<LevelSaveData>(level.levelMgr->ReadLocalData());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->CurLevelIndex, 2);
    EXPECT_EQ(saved->coinNum, coins + pass);
    auto settle = UI()->GetUI<GameSettleUI>();
    // The continue button is expected only after the window has been open for a while, so time
    // passes before it is looked for.
    StepSeconds(2.2f);
    ASSERT_TRUE(settle->texContinue && settle->texContinue->gameObject()->activeSelf());
    settle->texContinue_Click();
    // A double tap must count once: a second accepted click could skip level 2 or pay again, which
    // the checks on the id and the coins below would show.
    settle->texContinue_Click();
    ASSERT_TRUE(StepUntil([&] { return BoardReady() && !UI()->GetUI<GameSettleUI>(); }, 300));
    EXPECT_EQ(level.curLevelConfig->id, 2);
    EXPECT_EQ(level.cupItems.size(), level.curLevelConfig->waters.size());
    EXPECT_EQ(level.CoinNum(), coins + pass);
    EXPECT_TRUE(GuideControl::I().GuideIsCom());
}

// Levels loop past the table; the count stops at the last number a save keeps: a saved number
// there plays its looped level, and passing it keeps the number there instead of running over.
TEST_F(PlayThrough, ALevelNumberAtTheLastASaveKeepsIsPlayedAndStaysThere) {
    // The save has to be planted before StartGame, since start-up is what reads it. It starts with
    // 100 coins, so the last check shows that passing the level still pays although the number
    // stays put.
    PlantSave("LevelManager", R"({"CurLevelIndex":)" + std::to_string(LevelManager::MaxLevelIndex) +
                                  R"(,"coinNum":100,"isFirstEnterGame":false,"challengeLevelIndexs":""})");
    StartGame();
    auto& level = LevelControl::I();
    ASSERT_EQ(level.CurLevelIndex(), LevelManager::MaxLevelIndex);
    ASSERT_TRUE(level.curLevelConfig);
    PlayBoardBySolver();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(StepUntil([&] { return UI()->GetUI<GameSettleUI>() != nullptr; }, 30));
    EXPECT_EQ(level.CurLevelIndex(), LevelManager::MaxLevelIndex);
    EXPECT_GT(level.CoinNum(), 100);
}

TEST_F(PlayThrough, TheVideoRewardOfTheLevelEndPaysOnceWhateverTheCallbacks) {
    StartGame();
    auto& level = LevelControl::I();
    PlayBoardBySolver();
    ASSERT_TRUE(StepUntil([&] { return UI()->GetUI<GameSettleUI>() != nullptr; }, 30));
    auto settle = UI()->GetUI<GameSettleUI>();
    // Read after the win, so the normal reward is already in this total.
    const int after = level.CoinNum();
    // A video that was not watched to the end pays nothing, and must not use up the reward either:
    // the next callback still has to pay.
    settle->btnGetMoreCoin_CallBack(false);
    EXPECT_EQ(level.CoinNum(), after);
    settle->btnGetMoreCoin_CallBack(true);
    settle->btnGetMoreCoin_CallBack(true);
    settle->btnGetMoreCoinNoAD_Click();
    // Only the difference is added, and only once. With a normal reward of 10 and a larger one of
    // 50, the three claims above would raise the total by 40, not by 120.
    EXPECT_EQ(level.CoinNum(), after + settle->moreCoin - settle->normalCoin);
}

TEST_F(PlayThrough, UndoRestoresBothCupsAndCostsOneUndo) {
    StartGame();
    auto& level = LevelControl::I();
    const auto before = Layers();
    const int undos = level.curRevoNum;
    // The solver's first move is taken because it is known to be legal; a refused pour would leave
    // no step to undo.
    auto solved = dwpuzzle_tools::WaterSortSolver::Solve(BoardNow());
    ASSERT_TRUE(solved.solved);
    Pour(solved.moves[0].from, solved.moves[0].to);
    ASSERT_NE(Layers(), before);
    ASSERT_EQ(level.stepInfos.size(), 1u);
    Main()->btnRevocation_Click();
    EXPECT_EQ(Layers(), before);
    EXPECT_EQ(level.curRevoNum, undos - 1);
    EXPECT_TRUE(level.stepInfos.empty());
    // The done flag has to go back with the water. No cup of the starting board is finished, so
    // the flag may be set only on empty cups, which count as done.
    for (const auto& cup : level.cupItems) EXPECT_EQ(cup->isCom, cup->IsEmpty()) << cup->index;
    // An empty stack shows the toast and costs nothing.
    Main()->btnRevocation_Click();
    EXPECT_EQ(level.curRevoNum, undos - 1);
}

TEST_F(PlayThrough, AnEmptyCupPromisedOneColourRefusesAnother) {
    StartGame();
    auto& level = LevelControl::I();
    // Level 1: cups 0 and 1 have different top colours, cups 2 and 3 are empty.
    ASSERT_NE(level.cupItems[0]->curTopColorId, level.cupItems[1]->curTopColorId);
    // Counted before any click, so the sum at the end shows whether the overlapping pours lost or
    // doubled a layer.
    const int total = [&] {
        int n = 0;
        for (const auto& cup : level.cupItems) n += cup->waterNum();
        return n;
    }();
    Click(0);
    ASSERT_TRUE(StepUntil([&] { return level.cubeAimaIsCom; }, 120));
    // Nothing waits for this pour to land. The step is recorded at the click while the water
    // arrives over later frames, and the test needs that gap: once cup 2 holds water it is no
    // longer the empty cup in question.
    Click(2);
    ASSERT_EQ(level.stepInfos.size(), 1u);
    // Still empty, but promised cup 0's colour.
    ASSERT_TRUE(level.cupItems[2]->IsEmpty());
    Click(1);
    ASSERT_TRUE(StepUntil([&] { return level.cubeAimaIsCom; }, 120));
    Click(2);
    // Still one step: the second pour was refused on the promised colour, though the cup looked
    // empty.
    EXPECT_EQ(level.stepInfos.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return AllPoursDone(); }, 600));
    int after = 0;
    for (const auto& cup : level.cupItems) after += cup->waterNum();
    EXPECT_EQ(after, total);
}

TEST_F(PlayThrough, RestartPutsTheStartingContentBack) {
    StartGame();
    const auto before = Layers();
    auto solved = dwpuzzle_tools::WaterSortSolver::Solve(BoardNow());
    Pour(solved.moves[0].from, solved.moves[0].to);
    // Restart must also drop the recorded steps, or a later undo would put back a pour that the
    // fresh board never had.
    Main()->btnRestart_Click();
    EXPECT_EQ(Layers(), before);
    EXPECT_TRUE(LevelControl::I().stepInfos.empty());
    for (const auto& cup : LevelControl::I().cupItems) EXPECT_EQ(cup->isCom, cup->IsEmpty());
}

TEST_F(PlayThrough, TheExtraCupComesOncePerBoard) {
    StartGame();
    auto& level = LevelControl::I();
    const size_t cups = level.cupItems.size();
    Main()->btnAddCup_PlayCallBack(false);
    EXPECT_EQ(level.cupItems.size(), cups);
    Main()->btnAddCup_PlayCallBack(true);
    // The second success stands for a callback that arrives twice; the board must grow by one cup,
    // not two.
    Main()->btnAddCup_PlayCallBack(true);
    ASSERT_EQ(level.cupItems.size(), cups + 1);
    EXPECT_TRUE(level.cupItems.back()->isCom);
    EXPECT_TRUE(level.cupItems.back()->IsEmpty());
}

TEST_F(PlayThrough, DailyChallengePaysEachTierOncePerDayAndNotAgainAfterTheClockGoesBack) {
    StartGame();
    auto& level = LevelControl::I();
    auto& challenge = ChallengeLevelControl::I();
    // The gifts are indexed by tier: 0 for low, 1 for middle, 2 for high.
    const auto& gifts = ConfigMgr::Instance().Setting().challcoinNum;
    ASSERT_EQ(challenge.CurChallengeLevelType(), ChallengeLevelConst::ChallengeLevelType::Low);
    challenge.EnterChallengeModel();
    ASSERT_TRUE(StepUntil([&] { return BoardReady(); }, 300));
    // Entering the challenge swaps the low tier's table into dicLevel, and leaving it has to bring
    // the main table back, which is checked further down.
    EXPECT_EQ(ConfigMgr::Instance().dicLevel.size(), ConfigMgr::Instance().dicLevelDiffA.size());
    const int coins = level.CoinNum();
    PlayBoardBySolver();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(StepUntil([&] { return UI()->GetUI<ChallengeSucceedUI>() != nullptr; }, 60));
    StepFrames(2);
    EXPECT_EQ(level.CoinNum(), coins + gifts[0]);
    EXPECT_EQ(challenge.CurChallengeLevelType(), ChallengeLevelConst::ChallengeLevelType::Middle);
    EXPECT_EQ(level.CurLevelIndex(), 1) << "a challenge never moves the main level";
    // A second claim of the won tier pays nothing.
    EXPECT_FALSE(challenge.ClaimTierGift(ChallengeLevelConst::ChallengeLevelType::Low));
    EXPECT_EQ(level.CoinNum(), coins + gifts[0]);
    // The remaining tiers, then nothing more today.
    EXPECT_TRUE(challenge.ClaimTierGift(ChallengeLevelConst::ChallengeLevelType::Middle));
    EXPECT_TRUE(challenge.ClaimTierGift(ChallengeLevelConst::ChallengeLevelType::High));
    EXPECT_FALSE(challenge.ClaimTierGift(ChallengeLevelConst::ChallengeLevelType::High));
    const int allPaid = coins + gifts[0] + gifts[1] + gifts[2];
    EXPECT_EQ(level.CoinNum(), allPaid);
    // Going back through the window restores the numbered level, still level 1, even though all
    // three tiers were paid.
    UI()->GetUI<ChallengeSucceedUI>()->btnBack_Click();
    ASSERT_TRUE(StepUntil([&] { return BoardReady(); }, 300));
    EXPECT_FALSE(level.InChallengeModel);
    EXPECT_EQ(ConfigMgr::Instance().dicLevel.size(), ConfigMgr::Instance().dicLevelMain.size());
    EXPECT_EQ(level.curLevelConfig->id, 1);
    // The clock set back a day, or a later hour of the same day, resets nothing.
    for (int day : {29, 30}) {
        // The order of the two days matters. If the step back to the 29th overwrote the saved
        // date, the return to the 30th would look like a new day and pay every tier again.
        SetWallClock(2026, 12, day, 23, 0, 0);
        StepSeconds(1.2f);
        challenge.RefreshChallengeState();
        EXPECT_EQ(challenge.CurChallengeLevelType(), ChallengeLevelConst::ChallengeLevelType::All) << day;
        EXPECT_FALSE(challenge.ClaimTierGift(ChallengeLevelConst::ChallengeLevelType::Low));
    }
    EXPECT_EQ(level.CoinNum(), allPaid);
    // The next day starts again at the low tier; the full date is saved.
    SetWallClock(2026, 12, 31, 9, 0, 0);
    // RefreshChallengeState is not called here: the running game has to notice the new day by
    // itself within this time.
    StepSeconds(1.2f);
    EXPECT_EQ(challenge.CurChallengeLevelType(), ChallengeLevelConst::ChallengeLevelType::Low);
    // The date is kept as year * 10000 + month * 100 + day. With the day alone, 1 January would
    // look earlier than 31 December; here 20270101 is greater than 20261231.
    EXPECT_EQ(challenge.challengeLevelMgr->levelData.lastDate, 20261231);
}

TEST_F(PlayThrough, ARandomSkinUnlockIsPaidOnceUsedAndSaved) {
    StartGame();
    auto& level = LevelControl::I();
    level.SetCoinNum(1000);
    auto skin = UI()->Show<SkinUI>();
    // Show returns before the view has loaded, and the button handler is used only once the view
    // is there.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(skin->viewObject); }, 60));
    const int price = ConfigMgr::Instance().Setting().UnlockCupSkinCoinNum;
    ASSERT_EQ(skin->UnlockPrice(), price);
    const size_t owned = SkinControl::I().unlockSkinIds.size();
    skin->btnRandomUnlock_Click();
    EXPECT_EQ(level.CoinNum(), 1000 - price);
    ASSERT_EQ(SkinControl::I().unlockSkinIds.size(), owned + 1);
    const int id = SkinControl::I().unlockSkinIds.back();
    // Cup skins are numbered from 201, which the player owns from the start, so a newly unlocked
    // one lies above it. The skin in use is stored without the 200: unlocking 203 puts 3 in use.
    EXPECT_GT(id, 201);
    EXPECT_EQ(SkinControl::I().CurUseCupSkinId(), id - 200);
    auto saved = GameFrame::Json::ToObject<SkinData>(SkinControl::I().skinMgr->ReadLocalData());
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->alreadyUnLockSkinInfo.find(std::to_string(id)), std::string::npos);
    EXPECT_EQ(saved->curUseCupSkinId, id - 200);
    StepFrames(3);
    EXPECT_TRUE(UI()->GetUI<UnlockUI>());
    // Too few coins: nothing changes.
    level.SetCoinNum(price - 1);
    skin->btnRandomUnlock_Click();
    EXPECT_EQ(SkinControl::I().unlockSkinIds.size(), owned + 1);
    EXPECT_EQ(level.CoinNum(), price - 1);
}

}  // namespace
}  // namespace DwPuzzle::testing
