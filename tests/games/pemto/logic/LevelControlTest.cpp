// Impact sounds, vibration, level rewards and the tool guide of the level controller.
#include <cmath>

#include "engine/reflect/Box.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/logic/LevelControl.h"
#include "games/pemto/logic/PlayHost.h"
#include "games/pemto/logic/Text3D.h"
#include "tests/games/pemto/logic/PemtoTestScene.h"

namespace Proj_pemto::testing {
namespace {

// Drives LevelControl together with the ball table, the launcher view and the message dispatcher.
// Impacts become sounds and effects, rewards become gold and tool balls, and the guide, pause and
// target raise depend on state left by earlier calls. Tests that need a table call Start first,
// then act through Place, Steps or messages. Results are read from recorded sounds and effects,
// host counters and the balls themselves.
TEST_F(PemtoTest, ImpactSoundsGoByStrengthAtMostOncePerCooldown) {
    LevelControl& level = LevelControl::I();
    SettingConfig& s = ConfigMgr::Instance().settingConfig;
    s.hit_minRelativeSpeed = 2;
    s.hit_maxRelativeSpeed_X = 20;
    s.launchSpeed = 1.5;  // truncated: max 20
    // The new speeds are set before the controller is disposed and initialised again, and it is
    // fetched anew through I() afterwards. The change to the maximum further down goes through the
    // same steps.
    level.OnDispose();
    LevelControl::I().OnInit();
    LevelControl& l = LevelControl::I();
    // Consecutive ids let the sound played reveal its index: 10083 is hitAudios[2].
    for (int i = 0; i < 5; ++i) l.hitAudios[i] = 10081 + i;
    struct Case {
        float impact;
        int sound;  // 0: none
    };
    // The expected sounds fit whole steps of 3, the range 20 - 2 = 18 divided by 5 and cut. Impact
    // 9 gives (9 - 2) / 3 = 2, the third sound; 19 gives 5, held at the last index 4. Below 2
    // nothing plays, huge impacts stay on the last sound and NaN is silent.
    for (const Case& k : {Case{1.9f, 0}, Case{2.0f, 10081}, Case{9.0f, 10083}, Case{5.0f, 10082}, Case{19.0f, 10085}, Case{500, 10085},
                       Case{1e30f, 10085}, Case{std::nanf(""), 0}}) {
        PlayFx::ClearRecord();
        // Puts the timer well past the cooldown, so that each case is judged by its strength
        // alone. The steps below place the cooldown between 0.04 s and 0.12 s.
        l.hitTimer = 1.0f;
        l.PlayHitWithSpeed(k.impact, {});
        EXPECT_EQ(PlayFx::Sounds().empty() ? 0 : PlayFx::Sounds()[0], k.sound) << k.impact;
        EXPECT_EQ(Shown(EffectDefine::Ball_Hit_Ball), k.sound ? 1 : 0);
    }
    PlayFx::ClearRecord();
    l.hitTimer = 1.0f;
    l.PlayHitWithSpeed(5, {});
    Steps(2);  // 0.04 s
    l.PlayHitWithSpeed(5, {});
    EXPECT_EQ(PlayFx::Sounds().size(), 1u) << "the second within the cooldown is silent";
    Steps(4);  // 0.12 s since the first
    l.PlayHitWithSpeed(5, {});
    EXPECT_EQ(PlayFx::Sounds().size(), 2u);
    // The maximum is now 4 and the range 2, which is too small to be cut into five whole steps.
    s.hit_maxRelativeSpeed_X = 4;
    l.OnDispose();
    LevelControl::I().OnInit();
    LevelControl::I().hitAudios[0] = 10081;
    PlayFx::ClearRecord();
    LevelControl::I().PlayHitWithSpeed(50, {});
    EXPECT_EQ(PlayFx::Sounds(), std::vector<int>{10081}) << "a range below 5 always plays the first";
}

TEST_F(PemtoTest, ScreenShakeFollowsTheSwitchAndTheSettings) {
    LevelControl& level = LevelControl::I();
    H().openShake = false;
    level.ScreenShake(ShakeType::Middle);
    EXPECT_TRUE(level.vibrations.empty());
    H().openShake = true;
    level.ScreenShake(ShakeType::Middle);
    // A time given in the call replaces the one from the settings, which the Middle shake before
    // it uses.
    level.ScreenShake(ShakeType::Low, 250);
    ASSERT_EQ(level.vibrations.size(), 2u);
    EXPECT_EQ(level.vibrations[0].first, ConfigMgr::Instance().settingConfig.shakeMiddleTime);
    EXPECT_EQ(level.vibrations[1].first, 250);
}

TEST_F(PemtoTest, DifferentBallsMeetingSoundOnceForTheContact) {
    BallControl& c = Start();
    PlayFx::ClearRecord();
    auto a = Place(2, {-3, Radius(2), 8});
    a->ballRigidbody->SetVelocity({8, 0, 0});
    Place(5, {3, Radius(5), 8});
    // 40 steps of 0.02 s are 0.8 s. At speed 8 the first ball could cover 6.4, more than the 6
    // between the centres, so the two meet.
    Steps(40);
    EXPECT_EQ(Shown(EffectDefine::Ball_Hit_Ball), 1);
    // Balls with different numbers do not merge, so both are still on the table.
    EXPECT_EQ(c.tableBalls().size(), 2u);
}

TEST_F(PemtoTest, LevelRewardsPayByItemKindTimesTheMultiplier) {
    Start();
    // Each pair is an item id and a count, and the multiplier 2 applies to each kind: 30 gold pays
    // 60, one color ball becomes 2, two brake balls become 4 and item 3 adds 10 to neltGold. The
    // unknown item 77 is logged and does not stop the others.
    LevelControl::I().AddLevelReward({{1, 30}, {4, 1}, {5, 2}, {3, 5}, {77, 9}}, 2);
    EXPECT_EQ(H().gold, 60);
    EXPECT_EQ(BallControl::I().ColorBallCount(), 2);
    EXPECT_EQ(BallControl::I().BrakeBallCount(), 4);
    EXPECT_EQ(H().neltGold, 10);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "reward item 77"));
}

TEST_F(PemtoTest, ToolGuideActsOnlyOnItsLevelGrantsOneBallAndEndsForGood) {
    Start();
    LevelControl& level = LevelControl::I();
    const int open = ConfigMgr::Instance().settingConfig.tool_brakeBall_openLevel;
    H().levelId = open + 1;
    level.ShowToolGuide(true);
    EXPECT_FALSE(level.isInToolGuide) << "another level: nothing";
    H().levelId = open;
    level.ShowToolGuide(true);
    EXPECT_TRUE(level.isInToolGuide);
    EXPECT_EQ(BallControl::I().BrakeBallCount(), 1);
    Steps(3);  // the guide hides the drag hint after two frames
    EXPECT_FALSE(BallControl::I().launcherView->objGuidePat->activeSelf());
    // The drag hint stays hidden while the guide runs.
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::Guide_MainUI_Show, {engine::Box(true)});
    EXPECT_FALSE(BallControl::I().launcherView->objGuidePat->activeSelf());
    // Ending the guide records it as finished in ballMgr; the next request is refused because of
    // that, although the level still matches.
    level.ShowToolGuide(false);
    EXPECT_TRUE(BallControl::I().ballMgr->IsFinishToolGuide());
    level.ShowToolGuide(true);
    EXPECT_FALSE(level.isInToolGuide) << "a finished guide never shows again";
    EXPECT_EQ(BallControl::I().BrakeBallCount(), 1);
}

TEST_F(PemtoTest, PauseIsReportedOnlyAfterALevelStart) {
    Start();
    // No level has been started through StarGame yet, so this pause and its release must leave the
    // counters at zero.
    GameFrame::MsgDispatcher::SendMessage("GamePause", {engine::Box(true)});
    EXPECT_EQ(H().Count("ReportPauseGame"), 0);
    GameFrame::MsgDispatcher::SendMessage("GamePause", {engine::Box(false)});
    LevelControl::I().StarGame();
    GameFrame::MsgDispatcher::SendMessage("GamePause", {engine::Box(true)});
    GameFrame::MsgDispatcher::SendMessage("GamePause", {engine::Box(false)});
    EXPECT_EQ(H().Count("ReportPauseGame"), 1);
    EXPECT_EQ(H().Count("ReportContinueGame"), 1);
    EXPECT_FALSE(H().isFirstGame);
}

TEST_F(PemtoTest, LiftingSwitchesTheBorderOffAndTheTableWearsItsMaterial) {
    BallControl& c = Start();
    auto view = c.sceneView->transform();
    auto plane = Ball::FindDeep(view, "table_plane");
    ASSERT_TRUE(plane);
    // Compares pointers: the collider must hold the controller's own material object, not an equal
    // copy.
    EXPECT_EQ(plane->gameObject()->GetComponent<engine::Collider>()->sharedMaterial.get(), c.planePhysicMat.get());
    auto border = Ball::FindDeep(view, "Table_border");
    ASSERT_TRUE(border);
    auto ball = Place(3, {0, Radius(3), 8});
    // Lifting turns off the border's colliders, marks the balls as flying and gives them upward
    // speed. The call with false turns the colliders on again and sends the balls down at the
    // given speed, so the two calls belong together.
    c.ballMgr->SceneBallMoveY(true, 10);
    for (const auto& col : border->gameObject()->GetComponentsInChildren<engine::Collider>(true)) EXPECT_FALSE(col->enabled());
    EXPECT_TRUE(ball->isFly);
    EXPECT_GT(ball->ballRigidbody->velocity().y, 0);
    c.ballMgr->SceneBallMoveY(false, 10);
    for (const auto& col : border->gameObject()->GetComponentsInChildren<engine::Collider>(true)) EXPECT_TRUE(col->enabled());
    EXPECT_NEAR(ball->ballRigidbody->velocity().y, -10, 1e-4);
}

TEST_F(PemtoTest, TargetRaiseHoldsTheGateUntilTheBallsHaveSettled) {
    BallControl& c = Start();
    Place(2, {-4, Radius(2), 10});
    Place(3, {4, Radius(3), 12});
    auto merged = Place(10, {0, Radius(10), 8});
    // One second of simulation lets the placed balls come to rest before the raise begins.
    Steps(50);
    LevelControl& level = LevelControl::I();
    H().targetBallId = 11;
    auto raise = level.UpTargetAnima(merged);
    // The gate shuts within the call itself, before another step runs, so no shot can slip in
    // between.
    EXPECT_FALSE(level.IsCompleteUpTarget);
    // The launcher refuses to aim while the gate is shut.
    c.launcherView->IsReadyLaunch = true;
    EXPECT_FALSE(Shoot());
    int frames = 0;
    // The frame limit ends the loop if the gate stays shut: 800 steps are 16 s, while the check
    // below allows less than 14 s.
    while (!level.IsCompleteUpTarget && frames < 800) {
        Steps(1);
        ++frames;
    }
    EXPECT_TRUE(level.IsCompleteUpTarget) << "the settle watch reopens the gate";
    EXPECT_LT(frames, 700) << "within the presentation and the 8 s time-out";
    EXPECT_EQ(Numbers(), (std::vector<int>{2, 3})) << "the merged ball left with the raise";
    for (auto& b : c.tableBalls()) EXPECT_FALSE(b->isFly);
    EXPECT_TRUE(c.launcherView->IsReadyLaunch);
    EXPECT_GE(Played(AudioDefine::AllBall_fly), 1);
    EXPECT_GE(Played(AudioDefine::goalBall_down), 1);
    EXPECT_GE(Shown(EffectDefine::Target_ShowTargetBall), 1);
    // The launcher's score label shows the points of the new target, ball 11, not those of the
    // merged ball 10.
    EXPECT_EQ(c.launcherView->textTargetScore->GetComponent<Text3D>()->text(), ConfigMgr::Instance().BallPoint(11)->point);
}

}  // namespace
}  // namespace Proj_pemto::testing
