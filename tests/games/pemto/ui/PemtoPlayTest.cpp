// The ball game played through its packaged root and windows: start-up to the main window,
// merges with their score, count and merge reward, a round end with the settle window, a revive
// by video, a level pass with its boxes and reward, the pause window's way home, and the player
// record kept across a restart of the app.
#include "tests/games/pemto/ui/PemtoPlayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/root/BallTask.h"
#include "games/pemto/root/MineGameMain.h"
#include "games/pemto/root/Player.h"
#include "games/pemto/root/ProcessControl.h"
#include "games/pemto/ui/HomeWindows.h"
#include "games/pemto/ui/MainFunUI.h"
#include "games/pemto/ui/RewardWindows.h"
#include "games/pemto/ui/RoundEndWindows.h"

namespace Proj_pemto::testing {
namespace {

using Ball::BallControl;
using engine::Vector3;
using namespace UI::MainMenu;

TEST_F(PemtoPlay, StartsInOrderAndOpensTheMainWindowWithoutErrors) {
    engine::testing::LogCapture log;
    EnterGame();
    const std::vector<std::string> order = {"进入到小游戏场景:", "模块注册完成", "OpenLoadingUI", "LoadingUIOpen",
                                            "ConfigLoadOver",   "开始游戏",     "预加载完成",   "显示UI"};
    size_t next = 0;
    for (const auto& line : log.lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        if (next < order.size() && line.text.find(order[next]) != std::string::npos) ++next;
    }
    EXPECT_EQ(next, order.size()) << "missing or out of order: " << (next < order.size() ? order[next] : "");
    // Every controller of the game is registered and the tables of the root and the play logic agree.
    EXPECT_TRUE(Player::PlayerControl::HasInstance() && BallTask::BallTaskControl::HasInstance());
    EXPECT_EQ(ConfigMgr::Instance().dicLevel.size(), 40u);
    EXPECT_FALSE(ConfigMgr::Instance().dicBallPoint.empty());
    EXPECT_EQ(Record().levelId, 1);
    EXPECT_EQ(Record().targetBallId, 7) << "the Android process starts from the start-block target";
    auto main = Open<MainFunUI>();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->textNowLevel->text(), "1");
}

TEST_F(PemtoPlay, MergesScoreCountAndOfferTheirRewardOnceAfterTheDelay) {
    EnterGame();
    auto& d = Record();
    const int gold = d.gold;
    const int launches = d.launchCount;
    const int merges = d.compoundCount;
    const int score = d.score;
    PlacePair(5, 14);
    StepFrames(3, 0.02f);
    EXPECT_EQ(d.compoundCount, merges + 1);
    EXPECT_EQ(d.score, score + ConfigMgr::Instance().BallPoint(6)->score);
    EXPECT_EQ(d.launchCount, launches + 1) << "a merge gives a launch back";
    EXPECT_EQ(Open<MainFunUI>()->textNowScore->text(), std::to_string(d.score));
    StepFrames(100, 0.02f);  // 2 s
    EXPECT_FALSE(Open<CompoundUI>()) << "the merge reward waits 2.5 s";
    StepFrames(40, 0.02f);
    auto reward = Open<CompoundUI>();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->CompoundBallPointId, 6);
    // The reward of ball 6 is gold (reward row 1, a count of 1): paid once whatever the callbacks.
    WatchVideo(reward, "btnGet");
    WatchVideo(reward, "btnGet");
    EXPECT_EQ(d.gold, gold + 2);
    StepFrames(60);
    EXPECT_FALSE(Open<CompoundUI>());
    const auto& given = BallControl::I().ballMgr->GetUserBallData().getRewardCompoundPointIds;
    EXPECT_EQ(std::count(given.begin(), given.end(), 6), 1);
    // A second ball 6 brings no window: its reward was once only.
    BallControl::I().ballMgr->ResetTableBall();
    PlacePair(5, 10);
    StepFrames(200, 0.02f);
    EXPECT_FALSE(Open<CompoundUI>());
}

TEST_F(PemtoPlay, RoundEndOpensTheSettleWindowAfterItsDelayAndAVideoRevives) {
    EnterGame();
    auto& c = BallControl::I();
    PlacePair(2, 10);
    StepFrames(10, 0.02f);
    c.GameOver();
    StepFrames(80, 0.02f);
    EXPECT_FALSE(Open<GameSettleUI>()) << "the settle window waits 2 s";
    StepFrames(30, 0.02f);
    auto settle = Open<GameSettleUI>();
    ASSERT_TRUE(settle);
    EXPECT_TRUE(Record().gameOver);
    EXPECT_EQ(Record().GameOverCount, 1);
    StepFrames(40);
    WatchVideo(settle, "btnADRelive");
    WatchVideo(settle, "btnADRelive");
    EXPECT_FALSE(Record().gameOver) << "revived";
    StepFrames(60);
    EXPECT_FALSE(Open<GameSettleUI>());
    // The rating gate comes on the third game over, interstitials before it.
    for (int round = 2; round <= 3; ++round) {
        c.GameOver();
        StepFrames(120, 0.02f);
        auto again = Open<GameSettleUI>();
        ASSERT_TRUE(again) << round;
        EXPECT_EQ(again->inShowEvaluate, round == 3) << round;
        WatchVideo(again, "btnADRelive");
        StepFrames(60);
    }
    EXPECT_TRUE(Player::PlayerControl::I().playerMgr->IsEvaluate());
}

TEST_F(PemtoPlay, GoldVideoOfTheSettleWindowPaysOnceAndStartsANewGame) {
    EnterGame();
    auto& d = Record();
    PlacePair(3);
    StepFrames(5, 0.02f);
    ASSERT_GT(d.score, 0);
    const int gold = d.gold;
    BallControl::I().GameOver();
    StepFrames(120, 0.02f);
    auto settle = Open<GameSettleUI>();
    ASSERT_TRUE(settle);
    StepFrames(40);
    WatchVideo(settle, "btnADGetGold");
    WatchVideo(settle, "btnADGetGold");
    EXPECT_EQ(d.gold, gold + ConfigMgr::Instance().settingConfig.gameSettle_adGold);
    EXPECT_EQ(d.score, 0) << "a new game";
    EXPECT_FALSE(d.gameOver);
}

TEST_F(PemtoPlay, LevelPassOpensItsWindowAndABoxOpensTheRewardPaidOnClose) {
    EnterGame();
    auto& d = Record();
    // The level control has moved on: the level just passed is the previous one.
    d.levelId = 2;
    const int gold = d.gold;
    ASSERT_TRUE(Process::ProcessControl::I().ABProcess_LevelPass_ShowReward());
    StepFrames(60);
    auto pass = Open<PassLevelUI>();
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->textLevel->text(), "1");
    pass->GetReward();
    pass->GetReward();
    StepFrames(30);
    auto reward = Open<RewardUI>();
    ASSERT_TRUE(reward);
    ASSERT_EQ(reward->rewards.size(), 1u);
    const int count = reward->rewards[0].count;
    const auto* row = ConfigMgr::Instance().Reward(1);
    EXPECT_GE(count, row->countMin);
    EXPECT_LE(count, row->countMax);
    WatchVideo(reward, "btnAd");
    WatchVideo(reward, "btnAd");
    StepFrames(60);
    EXPECT_FALSE(Open<RewardUI>());
    EXPECT_EQ(d.gold, gold + count * ConfigMgr::Instance().settingConfig.reward_AD_Mul);
}

TEST_F(PemtoPlay, PauseWindowHomeReportsTheQuitAndReturnsToTheMenu) {
    EnterGame();
    auto main = Open<MainFunUI>();
    ASSERT_TRUE(Tap(main, "btnPause"));
    StepFrames(40);
    auto pause = Open<PauseUI>();
    ASSERT_TRUE(pause);
    EXPECT_TRUE(BallControl::I().launcherView->IsOpenUI) << "a window over the table blocks the launcher";
    engine::testing::LogCapture log;
    GameFrame::GameFrameHooks::Current().isGameHomeVorixEngine = [] { return true; };
    GameFrame::GameFrameEntry::SetGameMenuSceneName("SampleScene");
    pause->btnHome_Click();
    ASSERT_TRUE(StepUntil([this] { return menuScenes > 0; }, 600)) << "never returned to the menu";
    EXPECT_FALSE(MineGameMain::EnterGame);
    bool quit = false;
    for (const auto& line : log.lines()) quit = quit || line.text.find("game_quit") != std::string::npos;
    EXPECT_TRUE(quit) << "the quit was reported";
}

TEST_F(PemtoPlay, PlayerRecordSurvivesARestartOfTheApp) {
    EnterGame();
    PlacePair(4);
    StepFrames(5, 0.02f);
    Player::PlayerControl::I().AddGold(123);
    const Player::PlayerUserData before = Record();
    ASSERT_EQ(before.compoundCount, 1);
    // The app goes to the background (saves), then is closed and started again.
    ASSERT_TRUE(MineGameMain::EnterGame);
    engine().SendApplicationFocus(false);
    Relaunch();
    const auto& after = Record();
    EXPECT_EQ(after.gold, before.gold);
    EXPECT_EQ(after.score, before.score);
    EXPECT_EQ(after.highestScore, before.highestScore);
    EXPECT_EQ(after.compoundCount, before.compoundCount);
    EXPECT_EQ(after.targetBallId, before.targetBallId);
    EXPECT_FALSE(after.isFirstGame);
}

}  // namespace
}  // namespace Proj_pemto::testing
