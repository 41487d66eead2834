// Battle mode against the simulated opponent, from the ticket to the settlement, and a quick-mode
// run through its shuffled level queue, both on the real board.
#include <set>

#include "framework/kernel/hook/Hook.h"
#include "games/brov3d/board/GameAIMgr.h"
#include "games/brov3d/board/GameBattleMgr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/board/QuickModeMgr.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/BrovConfigs.h"
#include "games/brov3d/game/ChapterAndLevelCtr.h"
#include "games/brov3d/game/GameConstants.h"
#include "games/brov3d/game/GameHooks.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/SkinMgr.h"
#include "games/brov3d/game/TimeUtilities.h"
#include "games/brov3d/ui/GameActivityMgr.h"
#include "tests/games/brov3d/board/Brov3DTest.h"
#include "tests/games/brov3d/FlowRecord.h"

namespace Proj_Brov3D::testing {
namespace {

// Fixture for the battle and quick-mode tests. It starts a game through the base fixture, then
// initialises the mode managers itself, and drives frames with BattleTick and BattleUntil. Tests
// without a battle use the base Tick and TickUntil.
class Modes : public Brov3DTest {
protected:
    void SetUp() override {
        Brov3DTest::SetUp();
        // Owner hooks are cleared before the singletons go, so no registered hook can fire into an
        // instance that has just been reset. The base teardown comes last, mirroring SetUp.
        GameFrame::HookRegistry::ClearOwner("Proj_Brov3D");
        StartGame();
        ADCtr::I().OnInit();
        SkinMgr::I().OnInit();
        ChapterAndLevelCtr::I().OnInit();
        GameActivityMgr::I().OnInit();
        QuickModeMgr::I().OnInit();
        TimeUtilities::I().OnInit();
        GameAIMgr::I().OnInit();
    }
    void TearDown() override {
        GameFrame::HookRegistry::ClearOwner("Proj_Brov3D");
        SkinMgr::ResetInstance();
        ChapterAndLevelCtr::ResetInstance();
        GameActivityMgr::ResetInstance();
        TimeUtilities::ResetInstance();
        GameAIMgr::ResetInstance();
        Brov3DTest::TearDown();
    }
    // A frame of the board and of the battle controller, as the logic module runs them.
    void BattleTick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Tick();
            GameBattleMgr::I().Updata(kFrame, kFrame);
        }
    }
    // The condition is tested before each frame and once more at the end, so one that already
    // holds costs no frame and one met by the last permitted frame still counts. It may run twice
    // on the same state and should have no side effects.
    bool BattleUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) BattleTick();
        return done();
    }
};

TEST_F(Modes, ABattleRunsFromItsTicketToTheSettlementAndPaysItsIntegral) {
    auto& battle = GameBattleMgr::I();
    auto& player = PlayerDataCtr::I();
    // Set before PlayBattleMode, so that the battle ends well inside the 7200-frame limit used
    // below.
    battle.BattleTimeConfig = 20;
    std::vector<std::string> matchTexts;
    GameHooks::matchUIShowText = [&](const std::string& text) { matchTexts.push_back(text); };

    // A loss first: the player scores nothing while the opponent eliminates on its timer.
    battle.PlayBattleMode();
    // Matching takes frames: PlayBattleMode returns first, and IsBattleMode turns true later. The
    // ticket count is read after that point, 2 here and 1 after the second battle, so a battle
    // costs one.
    ASSERT_TRUE(BattleUntil([&] { return battle.IsBattleMode; }, 400)) << "matching never ended";
    EXPECT_EQ(player.BattleModeTicket(), 2);
    EXPECT_FALSE(matchTexts.empty());
    ASSERT_TRUE(battle.BattleRoom);
    // The room holds its enemy under a more general type, and mLevel is read through IGameAI. The
    // cast yields null for another kind of opponent, hence the assertion before the first use.
    auto enemy = std::dynamic_pointer_cast<IGameAI>(battle.BattleRoom->Enemy);
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->mLevel, 1) << "integral 0, streak 0: the first band, no change";
    EXPECT_FALSE(battle.BattleRoom->IsUpdate) << "the ready countdown comes first";
    ASSERT_TRUE(BattleUntil([&] { return battle.BattleRoom->IsUpdate; }, 400));
    EXPECT_FALSE(log().Contains(engine::LogLevel::Warning, "Node_BattleStartCountDown"))
        << "the ready countdown plays its own clip";
    // Waits with TickUntil instead of BattleUntil, so this fixture makes no Updata call while the
    // map is still being built.
    ASSERT_TRUE(TickUntil([] { return !LevelMgr::I().IsCreatingMap; }));
    ASSERT_TRUE(BattleUntil([&] { return battle.BattleRoom->IsEnded; }, 60 * 120));
    EXPECT_GT(enemy->BattleScore, 0);
    EXPECT_FALSE(battle.IsSuc);
    EXPECT_EQ(player.BattleVictory(), -1);
    EXPECT_EQ(player.BattleIntegral(), 0) << "a defeat never leaves a negative integral";
    // The amount for the defeat is reported as a positive 15 even though the integral stays put: 0
    // minus 15 would be -15, and the floor holds it at 0.
    EXPECT_EQ(battle.BattleAddScore, 15);
    // Closing leaves battle mode and drops the current AI. The second battle below starts from
    // that state.
    battle.CloseBattleRoom();
    EXPECT_FALSE(battle.IsBattleMode);
    EXPECT_FALSE(GameAIMgr::I().CurrentAI);

    // A win: the player's eliminations outscore the opponent before the clock ends.
    battle.PlayBattleMode();
    // The room does not exist until matching is over, so the pointer is tested before IsUpdate is
    // read. The limit of 800 covers both waits that had 400 each above: matching and the ready
    // countdown.
    ASSERT_TRUE(BattleUntil([&] { return battle.BattleRoom && battle.BattleRoom->IsUpdate; }, 800));
    // Forty eliminations with no frame in between give the player a lead that the opponent's timer
    // cannot make up before the clock runs out.
    for (int i = 0; i < 40; ++i) battle.Me->Eliminate();
    ASSERT_TRUE(BattleUntil([&] { return battle.BattleRoom->IsEnded; }, 60 * 120));
    EXPECT_TRUE(battle.IsSuc);
    EXPECT_EQ(player.BattleVictory(), 1) << "a win after a loss starts a streak of one";
    // The streak went from -1 straight to 1, not to 0, so the sum is 20 + 1 * 5 = 25, added to an
    // integral of 0.
    EXPECT_EQ(player.BattleIntegral(), 25) << "[20+[N*5]] with N = 1";
    EXPECT_EQ(player.WeekIntegralMax(), 25);
    EXPECT_TRUE(log().Contains("胜利积分：25"));
    EXPECT_EQ(player.BattleModeTicket(), 1);
    // The room is over: a late surrender or elimination settles nothing again.
    battle.Me->Surrender();
    EXPECT_EQ(player.BattleIntegral(), 25);
    battle.CloseBattleRoom();
}

TEST_F(Modes, ASurrenderEndsTheBattleAtOnceAndLoses) {
    auto& battle = GameBattleMgr::I();
    battle.PlayBattleMode();
    ASSERT_TRUE(BattleUntil([&] { return battle.BattleRoom && battle.BattleRoom->IsUpdate; }, 800));
    // The player scores first, so the defeat below comes from the surrender and not from an empty
    // score. IsEnded is then read without another frame, which means Surrender has to settle
    // within the call.
    for (int i = 0; i < 5; ++i) battle.Me->Eliminate();
    battle.Me->Surrender();
    EXPECT_TRUE(battle.BattleRoom->IsEnded);
    EXPECT_FALSE(battle.IsSuc) << "the surrendering side loses whatever the scores";
    battle.CloseBattleRoom();
}

TEST_F(Modes, NoTicketNoMatching) {
    auto& battle = GameBattleMgr::I();
    PlayerDataCtr::I().SetBattleTicket(0);
    battle.PlayBattleMode();
    EXPECT_FALSE(battle.mIsMatch);
    // A matching finished without a ticket (taken meanwhile) starts nothing.
    PlayerDataCtr::I().SetBattleTicket(1);
    // The ticket is there when matching starts and gone before it finishes. The count therefore
    // has to be checked at both ends, and the wait is for mIsMatch to drop, since IsBattleMode is
    // expected to stay false.
    battle.PlayBattleMode();
    PlayerDataCtr::I().SetBattleTicket(0);
    ASSERT_TRUE(BattleUntil([&] { return !battle.mIsMatch; }, 400));
    EXPECT_FALSE(battle.IsBattleMode);
}

TEST_F(Modes, OpponentLevelsFollowTheIntegralAndTheStreak) {
    auto& ai = GameAIMgr::I();
    // The controls are inclusive upper bounds of the streak ranges, and the changes need one entry
    // more for streaks above the last bound. A streak of 2 still takes the first change, 3 takes
    // the second and 6 the third.
    ai.mAILevelControls = {2, 5};
    ai.mAILevelChanges = {0, 1, 2};
    struct Case {
        int64_t integral;
        int streak;
        int level;
    };
    // Bands [0,99] [100,299] [300,599] [600]; streak 0-2 adds 0, 3-5 adds 1, 6+ adds 2, clamped to 1..4.
    for (const Case& c : {Case{0, 0, 1}, Case{150, 0, 2}, Case{150, 3, 3}, Case{150, 6, 4}, Case{5000, 9, 4},
                          Case{-5, 0, 1}, Case{599, -3, 3}}) {
        SCOPED_TRACE(c.integral);
        EXPECT_EQ(ai.GetAILevelByPlayerBattleIntegral(c.integral, c.streak), c.level);
    }
    // With a negative bound in the table, -3 lies at or below -2 and takes the change -1: band 2 -
    // 1 = 1.
    ai.mAILevelControls = {-2, 0, 2};
    ai.mAILevelChanges = {-1, 0, 1, 2};
    EXPECT_EQ(ai.GetAILevelByPlayerBattleIntegral(150, -3), 1) << "a streak of -3 uses the first change";
    PlayerDataCtr::I().SetBattleIntegral(350);
    ai.CreateAI();
    ASSERT_TRUE(ai.CurrentAI);
    const std::string& name = ai.CurrentAI->Name();
    // The name is text followed by a number, so parsing starts at its first digit. This has to
    // happen before AIDestroy drops the opponent.
    const int number = std::stoi(name.substr(name.find_first_of("0123456789")));
    EXPECT_GE(number, 30001);
    EXPECT_LE(number, 39999);
    ai.AIDestroy();
}

TEST_F(Modes, BattleRewardsFollowTheWeeksBestAndAreClaimedOnce) {
    auto& battle = GameBattleMgr::I();
    auto& player = PlayerDataCtr::I();
    ASSERT_EQ(battle.BattleRewardConfigs.size(), 5u);
    EXPECT_FLOAT_EQ(battle.GetNowProgress(0), 0.0f);
    EXPECT_FLOAT_EQ(battle.GetNowProgress(50), 1.0f);
    // Progress counts reward steps, with a fraction between two of them. 50 completes the first
    // step and 85 is halfway through the second, which puts its end at 120 if the fraction is
    // linear. The result stops at 5, the number of rewards.
    EXPECT_FLOAT_EQ(battle.GetNowProgress(85), 1.5f);
    EXPECT_FLOAT_EQ(battle.GetNowProgress(9999), 5.0f);
    const BattleRewardConfig coins = battle.BattleRewardConfigs[0];
    EXPECT_EQ(battle.GetBattleRewardState(&coins), EBattleRewardState::UnReach);
    EXPECT_FALSE(battle.ClaimReward(coins));
    // The integral rises to 60 and falls back to 10. The first step needs 50, so the reward is
    // reachable through the best value alone.
    player.SetBattleIntegral(60);
    player.SetBattleIntegral(10);
    EXPECT_EQ(battle.GetBattleRewardState(&coins), EBattleRewardState::NewReach) << "the week's best counts";
    const int64_t before = player.CoinNum();
    EXPECT_TRUE(battle.ClaimReward(coins));
    EXPECT_FALSE(battle.ClaimReward(coins));
    EXPECT_EQ(player.CoinNum(), before + 50);
    EXPECT_EQ(battle.GetBattleRewardState(&coins), EBattleRewardState::Reached);
    // GetReward on a claimed reward, and on null, has to return with a log entry instead of paying
    // or crashing.
    battle.GetReward(&coins);
    EXPECT_TRUE(log().Contains("GameBattleMgr -> GetReward 重复领取奖励 null：1"));
    battle.GetReward(nullptr);
    EXPECT_TRUE(log().Contains("GetReward获取奖励时配置为 null"));
}

TEST_F(Modes, AQuickModeRunPlaysItsShuffledQueueAndPaysItsPurseOnce) {
    auto& quick = QuickModeMgr::I();
    auto& player = PlayerDataCtr::I();
    const std::vector<int> config = quick.QuickLevelsConfig;
    ASSERT_EQ(config.size(), 6u);
    GameActivityMgr::I().PlayQuicklyEliminateMode();
    ASSERT_TRUE(quick.IsQuickMode);
    EXPECT_EQ(player.QuicklyModeTicket(), 2);
    EXPECT_EQ(quick.QuickModeLevels.size(), config.size() - 1) << "the first level is being built";
    ASSERT_TRUE(TickUntil([] { return !LevelMgr::I().IsCreatingMap; }));
    // The level on the board has already left the queue, so it is added back before the
    // comparison. Since a set hides duplicates, the size check above is needed too: 5 queued + 1
    // playing = 6.
    std::set<int> seen(quick.QuickModeLevels.begin(), quick.QuickModeLevels.end());
    seen.insert(LevelMgr::I().levelId);
    EXPECT_EQ(seen, std::set<int>(config.begin(), config.end())) << "every level once";

    // A second start during the run takes no ticket and keeps the purse.
    quick.AddEliminateReward();
    quick.StartQuickMode();
    EXPECT_EQ(player.QuicklyModeTicket(), 2);
    EXPECT_EQ(quick.QuickModeCoin, 2);

    // The countdown waits for the first move.
    Tick(120);
    EXPECT_FLOAT_EQ(quick.mNowPorgress, 1.0f);
    quick.StartQucikModeTimer();
    Tick(60);
    EXPECT_LT(quick.mNowPorgress, 1.0f);
    EXPECT_GT(quick.mNowPorgress, 0.95f);
    // The next level of the queue gets a full, paused countdown.
    ASSERT_TRUE(quick.NextMap());
    ASSERT_TRUE(TickUntil([] { return !LevelMgr::I().IsCreatingMap; }));
    EXPECT_FLOAT_EQ(quick.mNowPorgress, 1.0f);
    EXPECT_FALSE(quick.IsCountdownPlaying());
    // Two levels have been taken from the six by now, so four remain.
    EXPECT_EQ(quick.QuickModeLevels.size(), config.size() - 2);

    // The purse is paid once, however often the settle asks.
    const int64_t coins = player.CoinNum();
    EXPECT_EQ(quick.PayQuickModeCoin(), 2);
    EXPECT_EQ(quick.PayQuickModeCoin(), 0);
    EXPECT_EQ(player.CoinNum(), coins + 2);
    quick.EndQuickMode();
    EXPECT_FALSE(quick.IsQuickMode);

    // The next run plays the levels left over first.
    const std::deque<int> left = quick.QuickModeLevels;
    quick.StartQuickMode();
    ASSERT_TRUE(TickUntil([] { return !LevelMgr::I().IsCreatingMap; }));
    EXPECT_EQ(LevelMgr::I().levelId, left.front());
    EXPECT_EQ(quick.QuickModeLevels.size(), left.size() - 1 + config.size());
    quick.EndQuickMode();
}

TEST_F(Modes, QuickModeNeedsATicket) {
    auto& player = PlayerDataCtr::I();
    // With no tickets the request has to leave quick mode off and show the no-ticket tip as the
    // latest one.
    player.ResetQuicklyModeTickets(0);
    GameActivityMgr::I().PlayQuicklyEliminateMode();
    EXPECT_FALSE(QuickModeMgr::I().IsQuickMode);
    EXPECT_EQ(Recorded().tips.back(), "UI.Activity.NoTicket");
}

}  // namespace
}  // namespace Proj_Brov3D::testing
