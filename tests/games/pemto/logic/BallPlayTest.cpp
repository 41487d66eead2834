// Balls on the physics table: launching, resting, merging, tools, the line and the game's end.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Box.h"
#include "engine/scene/Camera.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/logic/PlayHost.h"
#include "games/pemto/logic/Text3D.h"
#include "tests/games/pemto/logic/PemtoTestScene.h"

namespace Proj_pemto::testing {
namespace {

// A ball's number keeps facing the table camera while the ball rolls and turns, at any frame time.
TEST_F(PemtoTest, BallNumbersFaceTheCameraWhileTheBallsRoll) {
    BallControl& c = Start();
    // The table surface is at height 0, so a centre at y = Radius(3) sets the ball down just
    // touching it. Most tests place their balls this way to avoid a drop.
    auto ball = Place(3, {0, Radius(3), 10});
    ball->ballRigidbody->SetVelocity(Vector3(4, 0, -3));
    // The spin matters as much as the speed: a label that merely followed the ball's body would
    // turn away from the camera.
    ball->ballRigidbody->SetAngularVelocity(Vector3(0, 5, 9));
    auto camera = c.launcherView->tableCamera->transform();
    // Three different frame times, 12 frames each, so that a correction tied to one fixed step
    // length would show up.
    for (float dt : {0.02f, 0.033f, 0.011f}) {
        StepFrames(12, dt);
        auto labels = ball->GetComponentsInChildren<Text3D>();
        ASSERT_FALSE(labels.empty()) << "the ball shows its number";
        for (const auto& label : labels) {
            auto canvas = label->transform()->Find("Text3DCanvas");
            ASSERT_TRUE(canvas);
            // A quaternion and its negative describe the same rotation, so the dot product may
            // come out near 1 or near -1 for equal facings. Its absolute value is what has to be
            // 1.
            const float dot = engine::Quaternion::Dot(canvas->rotation(), camera->rotation());
            EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-4f) << "frame time " << dt;
        }
    }
}

TEST_F(PemtoTest, LaunchedBallRollsDownTheTableAndComesToRest) {
    BallControl& c = Start();
    ASSERT_TRUE(c.launcherView->IsReadyLaunch);
    // The loaded number and the launch count are read before the shot, because the shot uses them
    // up.
    int number = c.launcherView->ballPointConfig->id;
    int launches = H().LaunchCount();
    ASSERT_TRUE(Shoot());
    ASSERT_EQ(c.tableBalls().size(), 1u);
    auto ball = c.tableBalls()[0];
    EXPECT_EQ(ball->ballPointId, number);
    EXPECT_EQ(H().LaunchCount(), launches - 1);
    EXPECT_FALSE(c.launcherView->IsReadyLaunch);
    Steps(400);  // 8 s
    Vector3 p = ball->transform()->position();
    // Checks the resting place on three sides: past the launch line, not beyond the far end, and
    // at the height of its own radius, which means neither sunk into the table nor lying on
    // something.
    EXPECT_GT(p.z, -1.0f) << "the ball left the launch line";
    EXPECT_LE(p.z, BallControl::kTableFarZ);
    EXPECT_NEAR(p.y, Radius(number), 0.05f) << "resting on the table";
    EXPECT_LE(ball->ballRigidbody->velocity().sqrMagnitude(), 0.05f);
    EXPECT_TRUE(ball->isOverLine);
    EXPECT_TRUE(c.launcherView->IsReadyLaunch) << "the next ball was loaded after the wait";
    EXPECT_FALSE(H().GameOver());
}

TEST_F(PemtoTest, TwoEqualBallsMergeIntoTheNextNumberAtTheHigherBall) {
    BallControl& c = Start();
    int merged = 0;
    // The first argument of this message is the number that the merge produced.
    Listen(GlobalEventType::BallTask_TargetBall, [&](const engine::BoxArray* a) { merged = (*a)[0].Get<int>(); });
    float r = Radius(4);
    auto low = Place(4, {0, r, 6});
    // The centres are 0.05 less than two radii apart across the table, so the balls meet at once.
    // The extra 0.3 in height settles which of them is the higher one.
    auto high = Place(4, {2 * r - 0.05f, r + 0.3f, 6});
    Steps(3);
    ASSERT_EQ(Numbers(), std::vector<int>{5});
    EXPECT_EQ(merged, 5);
    auto survivor = c.tableBalls()[0];
    // A merge reuses one of the two objects: the higher ball takes the new number and its scale,
    // and the lower one leaves the table. Compared by pointer, because a fresh ball with number 5
    // would look the same.
    EXPECT_EQ(survivor.get(), high.get()) << "the higher ball survives";
    EXPECT_FALSE(low->gameObject()->activeSelf()) << "the other ball went back to the pool";
    EXPECT_EQ(c.CompoundCount, 1);
    EXPECT_EQ(H().score, 32 * 1);  // row 5 score x combo 1
    EXPECT_EQ(H().ballMaxId, 4);
    EXPECT_NEAR(survivor->transform()->localScale().x, c.GetBallScale(5), 1e-5f);
    // Another 4 s, in which the grown ball has to come to rest at the height of its new, larger
    // radius.
    Steps(200);
    EXPECT_EQ(Numbers(), std::vector<int>{5});
    EXPECT_NEAR(survivor->transform()->position().y, Radius(5), 0.05f);
}

TEST_F(PemtoTest, BallsThatMetBeforeBothWereLiveStillMerge) {
    BallControl& c = Start();
    float r = Radius(3);
    auto a = Place(3, {0, r, 8});
    auto b = Place(3, {2 * r - 0.05f, r, 8});
    a->Retire();  // not yet live: its first contact does nothing
    Steps(5);
    EXPECT_EQ(c.tableBalls().size(), 2u);
    // The balls have been touching since before this point, so the merge has to come from the
    // lasting contact; code that acted just on the first touch would leave them apart for good.
    a->isInit = true;
    Steps(2);
    EXPECT_EQ(Numbers(), std::vector<int>{4});
}

TEST_F(PemtoTest, ThreeTouchingEqualBallsMergePairwiseEachAtMostOnce) {
    BallControl& c = Start();
    float r = Radius(3);
    std::vector<Ref<BallView>> balls;
    // Three in a row, so the middle ball touches both neighbours and could be claimed twice in the
    // same step.
    for (int i = 0; i < 3; ++i) balls.push_back(Place(3, {(2 * r - 0.05f) * static_cast<float>(i), r, 8}));
    Steps(2);
    std::vector<int> n = Numbers();
    std::sort(n.begin(), n.end());
    // One pair becomes a 4 and the third ball is left over as a 3. Sorted first, as the order on
    // the table depends on which pair won.
    EXPECT_EQ(n, (std::vector<int>{3, 4}));
    int pooled = 0;
    for (auto& b : balls) pooled += b->gameObject()->activeSelf() ? 0 : 1;
    EXPECT_EQ(pooled, 1) << "exactly one ball consumed";
    std::set<const BallView*> seen;
    for (auto& b : c.tableBalls()) EXPECT_TRUE(seen.insert(b.get()).second);
    // Checks the bookkeeping from both sides: no ball is listed twice, none on the table is
    // switched off, and none is on the table and in the pool together.
    for (auto& b : c.tableBalls()) EXPECT_TRUE(b->gameObject()->activeSelf()) << "no merged ball left behind";
    for (auto& p : c.ballPool) {
        EXPECT_EQ(std::count(c.tableBalls().begin(), c.tableBalls().end(), p), 0);
    }
    Steps(300);
    EXPECT_LE(c.tableBalls().size(), 2u);
}

TEST_F(PemtoTest, ChainOfMergesSettles) {
    BallControl& c = Start();
    float r3 = Radius(3), r4 = Radius(4);
    Place(3, {0, r3, 8});
    Place(3, {2 * r3 - 0.05f, r3, 8});
    // Stands 0.3 clear of the nearest 3. It has no equal on the table until the two 3s have
    // merged, so the second merge depends on the first.
    Place(4, {-(r3 + r4) - 0.3f, r4, 8});
    Steps(600);
    EXPECT_EQ(Numbers(), std::vector<int>{5}) << "3+3 -> 4, then 4+4 -> 5";
    EXPECT_GE(c.CompoundCount, 1);
    for (auto& b : c.tableBalls()) EXPECT_LE(b->ballRigidbody->velocity().sqrMagnitude(), 0.05f);
}

TEST_F(PemtoTest, NumbersAboveTenNeverMergeAndTheTopNumberStaysInTheTable) {
    BallControl& c = Start();
    float r = Radius(11);
    Place(11, {0, r, 8});
    Place(11, {2 * r - 0.05f, r, 8});
    Steps(20);
    EXPECT_EQ(Numbers(), (std::vector<int>{11, 11}));
    // For the last row the next number is that row itself, so the lookup does not run off the end
    // of the table.
    EXPECT_EQ(c.GetBallUpId(ConfigMgr::Instance().LastBallPointId()), ConfigMgr::Instance().LastBallPointId());
}

TEST_F(PemtoTest, MergingAtTheLastRowOfASmallTableKeepsTheTopNumber) {
    // Replaces the ball table with three rows, so that number 3 is the last one although it is far
    // below the limit of ten for merging.
    ASSERT_TRUE(ConfigMgr::Instance().LoadTable(
        R"([{"id":1,"point":"2","score":2,"weight":[1]},{"id":2,"point":"4","score":4,"weight":[1]},)"
        R"({"id":3,"point":"8","score":8,"weight":[1,1]}])", ConfigMgr::Instance().dicBallPoint));
    BallControl& c = BallControl::I();
    // The manager is initialised again after the table is swapped, and the targets are set to 3, a
    // number this table has, before the game starts.
    c.ballMgr->OnInit();
    H().startTarget = 3;
    H().targetBallId = 3;
    Start();
    float r = Radius(3);
    Place(3, {0, r, 8});
    Place(3, {2 * r - 0.05f, r, 8});
    Steps(3);
    // The two balls still become one, but the number stays at 3 as there is no row 4. The score is
    // that of row 3 times combo 1: 8 x 1 = 8.
    EXPECT_EQ(Numbers(), std::vector<int>{3});
    EXPECT_EQ(H().score, 8);
}

TEST_F(PemtoTest, ColourBallMergesByTheOtherBallsNumber) {
    struct Case {
        int other;
        std::vector<int> after;
    };
    // The colour ball has number 2 throughout, which plays no part in the result: meeting a 7
    // gives 8 and meeting a 5 gives 6. With 11 there is no merge, so both balls stay.
    for (const Case& k : {Case{7, {8}}, Case{5, {6}}, Case{11, {11, 2}}}) {
        SCOPED_TRACE(k.other);
        if (BallControl::I().ballMgr) BallControl::I().ballMgr->tableBalls.clear();  // start each case from an empty table
        Reopen();
        BallControl& c = Start();
        float r = Radius(k.other);
        // A colour ball at rest turns into a plain ball, so it comes rolling in.
        auto colour = Place(2, {0, Radius(2), 4});
        colour->SetBallType(BallType::ColorBall);
        // Rolls from z = 4 towards the ball at z = 8 with speed 6, so they meet well within the 60
        // steps, which are 1.2 s.
        colour->ballRigidbody->SetVelocity({0, 0, 6});
        Place(k.other, {0, r, 8});
        Steps(60);
        std::vector<int> n = Numbers();
        // Sorted from high to low to match the expected lists, such as 11 before 2.
        std::sort(n.begin(), n.end(), std::greater<>());
        EXPECT_EQ(n, k.after);
        (void)c;
    }
}

TEST_F(PemtoTest, ExplodeBallClearsItsRadiusWithOneSoundEachThenItself) {
    Start();
    auto near1 = Place(2, {0, Radius(2), 8});
    auto near2 = Place(5, {0, Radius(5), 11});
    auto far = Place(6, {7.0f, Radius(6), 14});
    // Starts 0.5 to the side of near1 and moves towards it at speed 6, so it arrives after about
    // 0.08 s, some 4 or 5 of the 20 steps. near2 is not in its path and has to be caught by the
    // radius.
    auto bomb = Place(3, {Radius(2) + Radius(3) + 0.5f, Radius(3), 8});
    bomb->SetBallType(BallType::ExplodeBall);
    bomb->ballRigidbody->SetVelocity({-6, 0, 0});
    // Forgets the sounds played so far, so that the count below belongs to the explosion.
    PlayFx::ClearRecord();
    Steps(20);
    EXPECT_EQ(Numbers(), std::vector<int>{6});
    // One sound for each of the two cleared balls; the exploding ball adds none of its own.
    EXPECT_EQ(Played(AudioDefine::Compose_02), 2);
    EXPECT_FALSE(bomb->gameObject()->activeSelf());
    EXPECT_TRUE(far->gameObject()->activeSelf());
    // Released inside the contact report: no further reports reach them.
    EXPECT_FALSE(near1->isInit);
    EXPECT_FALSE(near2->isInit);
}

TEST_F(PemtoTest, PooledBallComesBackWithACleanBody) {
    BallControl& c = Start();
    // Dropped from a height with speed and spin, so the body carries plenty of motion when it is
    // released.
    auto v = Place(4, {0, 5, 8});
    v->ballRigidbody->SetVelocity({3, 0, 4});
    v->ballRigidbody->SetAngularVelocity({1, 2, 3});
    Steps(10);
    c.ReleaseBall(v);
    c.ReleaseBall(v);  // twice: once in the pool
    EXPECT_EQ(std::count(c.ballPool.begin(), c.ballPool.end(), v), 1);
    Steps(2);
    auto again = c.GetBall();
    while (again.get() != v.get()) again = c.GetBall();
    EXPECT_EQ(again->ballRigidbody->velocity().sqrMagnitude(), 0.0f);
    EXPECT_EQ(again->ballRigidbody->angularVelocity().sqrMagnitude(), 0.0f);
    EXPECT_NEAR(again->ballRigidbody->mass, 0.1f, 1e-6f);
    EXPECT_FALSE(again->ballRigidbody->IsSleeping());
    // A ball from the pool is not live yet; it takes part in merges after Init has given it a
    // number and a place.
    EXPECT_FALSE(again->isInit);
    // Put beside an equal ball where it last lay, it merges as a fresh ball would.
    float r = Radius(4);
    again->Init(4, {0, r, 8});
    // GetBall and Init do not put the ball on the table list, so the test adds it by hand.
    c.tableBalls().push_back(again);
    Place(4, {2 * r - 0.05f, r, 8});
    Steps(3);
    EXPECT_EQ(Numbers(), std::vector<int>{5});
}

TEST_F(PemtoTest, BallFallingOffTheTableReturnsToThePool) {
    BallControl& c = Start();
    // Starts 4 units outside the side edge with nothing below it; 150 steps give it 3 s to fall
    // far enough to be taken back.
    auto v = Place(3, {BallControl::kTableHalfWidth + 4.0f, 2, 8});
    Steps(150);
    EXPECT_TRUE(c.tableBalls().empty());
    EXPECT_FALSE(v->gameObject()->activeSelf());
}

TEST_F(PemtoTest, BallStuckOnTheLineEndsTheGameOnlyAfterTheDelay) {
    // With no launch speed and no push in the launch area, the ball stays where it was launched.
    // Both values have to be set before the start.
    ConfigMgr::Instance().settingConfig.launchSpeed = 0;
    ConfigMgr::Instance().settingConfig.launchAreaForce = 0;
    BallControl& c = Start();
    int overTrue = 0, overFalse = 0;
    Listen(GlobalEventType::MainFunUI_ShowOver, [&](const engine::BoxArray* a) {
        ((*a)[0].Get<bool>() ? overTrue : overFalse)++;
    });
    ASSERT_TRUE(Shoot());
    Steps(45);  // 0.9 s: still in the launch wait
    EXPECT_FALSE(H().GameOver());
    EXPECT_TRUE(c.IsLaunchPending());
    // Brings the time to 55 steps, 1.1 s. The launch wait was still running at 0.9 s and is over
    // now.
    Steps(10);
    ASSERT_EQ(c.tableBalls().size(), 1u);
    EXPECT_FALSE(c.tableBalls()[0]->isOverLine) << c.tableBalls()[0]->transform()->position().z;
    // At rest on the line once the wait is over: the watch ends the game at once.
    ASSERT_TRUE(H().GameOver());
    EXPECT_FALSE(c.LaunchBallUpdateCheck);
    EXPECT_EQ(overTrue, 1);
    EXPECT_EQ(H().Count("GameSettleUI"), 0);
    // 95 steps are 1.9 s, just short of the delay; the ten after them pass it at 2.1 s. The
    // message with false comes by then as well.
    Steps(95);
    EXPECT_EQ(H().Count("GameSettleUI"), 0) << "the settle window waits its 2 s";
    Steps(10);
    EXPECT_EQ(H().Count("GameSettleUI"), 1);
    EXPECT_EQ(overFalse, 1);
    EXPECT_FALSE(c.launcherView->IsReadyLaunch);
}

TEST_F(PemtoTest, EveryLineWatchHasItsOwnTimeOut) {
    BallControl& c = Start();
    auto b = Place(3, {0, Radius(3), 10});
    auto keepMoving = [&](float z, int steps) {
        // Place and speed are set again before each step, so the ball is moving whenever the watch
        // looks at it, yet stays at the chosen distance from the line.
        for (int i = 0; i < steps; ++i) {
            b->transform()->SetPosition(Vector3(0, Radius(3), z));
            b->ballRigidbody->SetVelocity(Vector3(0, 0, 0.5f));
            Steps(1);
        }
    };
    // A watch that ends without a game over (the launch wait found no ball on the line): the ball
    // moves for 2 s, then lies still past the line.
    c.IsOverLine = true;
    // The two flags are set by hand to start a watch without a launch.
    c.LaunchBallUpdateCheck = true;
    keepMoving(10, 100);
    b->ballRigidbody->SetVelocity(Vector3(0, 0, 0));
    // Leaves as soon as the watch stops, with 2 s as the limit. The assertion after the loop tells
    // the two endings apart.
    for (int i = 0; i < 100 && c.LaunchBallUpdateCheck; ++i) Steps(1);
    ASSERT_FALSE(c.LaunchBallUpdateCheck);
    ASSERT_FALSE(H().GameOver());
    // The next watch, after a launch wait that found a ball on the line, with a ball that never
    // settles, takes its whole 5 s.
    c.IsOverLine = false;
    c.LaunchBallUpdateCheck = true;
    // 240 steps are 4.8 s, and 15 more make 5.1 s. Had the 2 s of the first watch been carried
    // over, the game would have ended during the first stretch.
    keepMoving(-3, 240);
    EXPECT_FALSE(H().GameOver()) << "4.8 s into the second watch";
    keepMoving(-3, 15);
    EXPECT_TRUE(H().GameOver());
}

TEST_F(PemtoTest, LastLaunchEndsTheGameOnceTheBallsStop) {
    // Starts with a single launch, so the shot below is the last one.
    BallControl& c = Start(1);
    ASSERT_TRUE(Shoot());
    EXPECT_EQ(H().LaunchCount(), 0);
    // After 1.2 s the launch wait is over and the watch is running, but the ball is still on the
    // move, so the game goes on.
    Steps(60);
    EXPECT_TRUE(c.LaunchBallUpdateCheck);
    EXPECT_FALSE(H().GameOver());
    Steps(400);
    EXPECT_TRUE(H().GameOver());
}

TEST_F(PemtoTest, LaunchIsRefusedWhileALaunchPauseOrGameOverRunsAndTheBallStaysLoaded) {
    BallControl& c = Start();
    auto& launcher = *c.launcherView;
    struct Case {
        const char* what;
        std::function<void()> set, clear;
    };
    std::vector<Case> cases = {
        {"pause", [&] { GameFrame::MsgDispatcher::SendMessage("GamePause", {engine::Box(true)}); }, [&] { GameFrame::MsgDispatcher::SendMessage("GamePause", {engine::Box(false)}); }},
        {"game over", [&] { c.GameOver(); }, [&] { c.Relive(); }},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        ASSERT_TRUE(launcher.IsReadyLaunch);
        int loaded = launcher.ballPointConfig->id;
        size_t balls = c.tableBalls().size();
        size_t queue = H().playerBallId.size();
        k.set();
        // Set back to ready by hand, so that the refusal comes from the pause or the ended game
        // and not simply from an unloaded launcher.
        launcher.IsReadyLaunch = true;
        EXPECT_FALSE(Shoot());
        EXPECT_EQ(c.tableBalls().size(), balls);
        EXPECT_EQ(launcher.ballPointConfig->id, loaded);
        EXPECT_EQ(H().playerBallId.size(), queue);
        EXPECT_TRUE(launcher.IsReadyLaunch) << "the loaded ball is kept";
        k.clear();
        Steps(1);
    }
    // During the wait after a launch a second launch is refused.
    ASSERT_TRUE(Shoot());
    size_t balls = c.tableBalls().size();
    // Calls the control directly and skips the launcher's own ready check, which shows that the
    // control refuses by itself during the wait.
    EXPECT_FALSE(c.LaunchBall({0, 1, -4}, 1, BallType::Normal));
    EXPECT_EQ(c.tableBalls().size(), balls);
    // A revive in the middle of the wait cancels it: one ball loaded, no double load later.
    c.Relive();
    EXPECT_FALSE(c.IsLaunchPending());
    EXPECT_TRUE(launcher.IsReadyLaunch);
    // Each load takes a number from this queue. The 100 steps that follow are 2 s, longer than the
    // launch wait, so a second load left over from it would make the queue shorter.
    size_t queue = H().playerBallId.size();
    Steps(100);
    EXPECT_EQ(H().playerBallId.size(), queue);
}

TEST_F(PemtoTest, ReviveClearsOnlyTheNearBallsAndRestartRebuildsTheTable) {
    BallControl& c = Start();
    // Three different numbers, so that no merge disturbs the count. Two lie near the line at z = 2
    // and 3; the 6 at z = 12 is far enough away to survive the revive.
    Place(2, {-5, Radius(2), 2});
    Place(3, {5, Radius(3), 3});
    Place(6, {0, Radius(6), 12});
    Steps(5);
    c.GameOver();
    c.Relive();
    EXPECT_EQ(Numbers(), std::vector<int>{6});
    EXPECT_FALSE(H().GameOver());
    EXPECT_TRUE(c.launcherView->IsReadyLaunch);

    H().score = 500;
    H().launchCount = 3;
    c.ReStart(false);
    EXPECT_EQ(H().score, 0);
    // The old score has to reach the high score before it is set to zero; the other way round, the
    // 500 would be lost.
    EXPECT_EQ(H().highestScore, 500);
    EXPECT_EQ(H().LaunchCount(), 30);
    EXPECT_EQ(c.tableBalls().size(), 5u) << "a fresh random start layout";
    // The 6 that survived the revive would show up here if the old balls had not been cleared.
    for (auto& b : c.tableBalls()) EXPECT_NE(b->ballPointId, 6);
    EXPECT_TRUE(c.launcherView->IsReadyLaunch);
    Steps(300);
    for (auto& b : c.tableBalls()) EXPECT_NEAR(b->transform()->position().y, Radius(b->ballPointId), 0.1f);
}

TEST_F(PemtoTest, RestartsPastTheConditionUseTheLayoutTableAndAnUnfitTableGivesAnEmptyStart) {
    BallControl& c = Start();
    // Puts the count past the point where restarts switch from random layouts to the layout table;
    // the log line confirms which way was taken.
    H().restartCount = 3;
    c.ReStart(false);
    EXPECT_TRUE(log().Contains("达到配置刷新条件"));
    // A table whose every row names balls below 1 for target 10.
    ASSERT_TRUE(ConfigMgr::Instance().LoadTable(
        R"([{"id":7,"pointArray":["10,11"],"weight":5,"posArray":[],"ResPointIds":[]}])", ConfigMgr::Instance().dicRestartRefreshPoint));
    log().Clear();
    c.ReStart(false);
    EXPECT_TRUE(c.tableBalls().empty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "no start layout row fits"));
    EXPECT_TRUE(c.launcherView->IsReadyLaunch);
}

TEST_F(PemtoTest, LayoutRowPlacesStacksWithOffsetsAndQueuesItsBalls) {
    BallControl& c = Start();
    // Clears the start layout, so that the indexes below refer to the balls placed here.
    c.ballMgr->ResetTableBall();
    std::vector<Vector3> points;
    // A 4 by 4 grid at height 20, spaced 4.5. The whole-number division i / 4 gives the row: point
    // 3 is at x = 6.7, z = 12 and point 5 at x = -2.3, z = 7.5.
    for (int i = 0; i < 16; ++i) points.emplace_back(static_cast<float>(i % 4) * 4.5f - 6.8f, 20, 12 - 4.5f * (i / 4));
    // Cells hold the distance below the target, here 10: 9, 8, 7 and 6 become balls 1, 2, 3 and 4,
    // while 0 and x place nothing. A slash stacks balls in one cell. The second list shifts them
    // by half a spacing, 2.25: the 4 moves ball 2 from x = 6.7 to 8.95, and the 1 moves ball 4
    // from z = 7.5 to 9.75.
    c.PlaceBlock({"9,0,x,8", "0,7/6"}, {"0,0,0,4", "0,0/1"}, points, 4.5f);
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_NEAR(c.tableBalls()[1]->transform()->position().x, points[3].x + 2.25f, 1e-4f);
    EXPECT_NEAR(c.tableBalls()[3]->transform()->position().y, 30.0f, 1e-4f) << "second of a stack 10 higher";
    EXPECT_NEAR(c.tableBalls()[3]->transform()->position().z, points[5].z + 2.25f, 1e-4f);
}

TEST_F(PemtoTest, ToolStatesFollowLevelCountAndGold) {
    BallControl& c = Start();
    auto refresh = [] { GameFrame::MsgDispatcher::SendMessage(GlobalEventType::RefreshToolStatus); };
    auto use = [](BallType k) { GameFrame::MsgDispatcher::SendMessage(GlobalEventType::UseTool, {engine::Box(k)}); };
    const auto& s = ConfigMgr::Instance().settingConfig;
    H().levelId = 1;
    // Three are held on purpose, to show that the level lock comes before the count.
    c.ballMgr->userData.tool_colorBall = 3;
    refresh();
    EXPECT_EQ(c.ToolState(BallType::ColorBall), Ball::ToolBallState::ToolBall_Close) << "locked whatever is held";
    EXPECT_TRUE(c.launcherView->objToolColor->transform()->Find("imgLock")->gameObject()->activeSelf());
    // The lock and the video offer are drawn, not empty holders.
    for (const char* part : {"imgLock", "objAdPat"}) {
        auto holder = c.launcherView->objToolColor->transform()->Find(part)->gameObject();
        // The search includes inactive children, since a holder may be hidden in the present
        // state.
        EXPECT_FALSE(holder->GetComponentsInChildren<engine::MeshRenderer>(true).empty()) << part;
    }
    use(BallType::ColorBall);
    EXPECT_EQ(c.launcherView->launchBallType, BallType::Normal) << "a locked tool loads nothing";
    EXPECT_TRUE(log().Contains("toast"));
    H().levelId = 5;
    refresh();
    EXPECT_EQ(c.ToolState(BallType::ColorBall), Ball::ToolBallState::ToolBall_Count);
    use(BallType::ColorBall);
    // The first use takes one of the three. The second finds that kind already loaded and takes
    // nothing.
    EXPECT_EQ(c.ColorBallCount(), 2);
    EXPECT_EQ(c.launcherView->launchBallType, BallType::ColorBall);
    use(BallType::ColorBall);
    EXPECT_EQ(c.ColorBallCount(), 2) << "each machine takes only its own kind once";
    // Explode ball with none held: the video offer without gold, the price with it.
    c.launcherView->SetToolBall(BallType::Normal);
    // One coin short of the price, so the tool cannot be paid for. Later the price plus 50 is
    // held, and buying leaves exactly 50.
    H().gold = s.tool_brakeBall_payGold - 1;
    refresh();
    EXPECT_EQ(c.ToolState(BallType::ExplodeBall), Ball::ToolBallState::ToolBall_None);
    use(BallType::ExplodeBall);
    EXPECT_EQ(c.launcherView->launchBallType, BallType::Normal);
    H().gold = s.tool_brakeBall_payGold + 50;
    refresh();
    ASSERT_EQ(c.ToolState(BallType::ExplodeBall), Ball::ToolBallState::ToolBall_Gold);
    use(BallType::ExplodeBall);
    EXPECT_EQ(H().gold, 50);
    EXPECT_EQ(c.launcherView->launchBallType, BallType::ExplodeBall);
    EXPECT_EQ(c.ToolState(BallType::ExplodeBall), Ball::ToolBallState::ToolBall_None) << "the spent gold moves it on";
    // Launching a tool ball gives the launch back.
    int launches = H().LaunchCount();
    // An ordinary shot costs one launch; here the count has to be the same before and after.
    ASSERT_TRUE(Shoot());
    EXPECT_EQ(H().LaunchCount(), launches);
    EXPECT_EQ(c.tableBalls().back()->ballType, BallType::ExplodeBall);
    // Nothing ready: a toast, nothing taken.
    log().Clear();
    use(BallType::ColorBall);
    EXPECT_EQ(c.ColorBallCount(), 2);
    EXPECT_TRUE(log().Contains("toast"));
}

TEST_F(PemtoTest, UseToolMessageTurnsTheLoadedBallIntoTheTool) {
    BallControl& c = Start();
    H().levelId = 5;
    c.ballMgr->AddBrakeBallCount(1);
    // The box holds a plain int and not a BallType, so the handler has to check the type before it
    // reads the value.
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::UseTool, {engine::Box(42)});  // not a kind: logged, nothing happens
    EXPECT_EQ(c.launcherView->launchBallType, BallType::Normal);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "without a ball kind"));
    c.launcherView->btnBrake_Click();
    EXPECT_EQ(c.launcherView->launchBallType, BallType::ExplodeBall);
    EXPECT_EQ(c.BrakeBallCount(), 0);
    // The message above made no click sound; this one belongs to the button.
    EXPECT_EQ(Played(AudioDefine::CommonBtn_click), 1);
    c.launcherView->btnBrake_Click();  // already that kind
    EXPECT_EQ(c.BrakeBallCount(), 0);
    // 15 steps are 0.3 s, enough for the shake to finish. The model is swapped at its end, so an
    // earlier check would see the old one.
    Steps(15);  // the launcher shakes 0.2 s, then shows the explode model
    EXPECT_TRUE(c.launcherView->ballLaunch_explodeBall->activeSelf());
    EXPECT_FALSE(c.launcherView->ballLaunch_colorBall->activeSelf());
    EXPECT_FALSE(c.launcherView->ballTextsPat->activeSelf());
}

TEST_F(PemtoTest, LaunchedColourBallThatStopsUntouchedBecomesANormalBall) {
    BallControl& c = Start();
    int number = c.launcherView->ballPointConfig->id;
    c.launcherView->SetToolBall(BallType::ColorBall);
    ASSERT_TRUE(Shoot());
    Steps(500);
    ASSERT_EQ(c.tableBalls().size(), 1u);
    EXPECT_EQ(c.tableBalls()[0]->ballType, BallType::Normal);
    // Losing the colour does not change the number: the ball keeps the one that was loaded before
    // the tool was applied.
    EXPECT_EQ(c.tableBalls()[0]->ballPointId, number);
}

TEST_F(PemtoTest, BallsWearTheirSkinAndNumberAndTheLauncherShowsItsCount) {
    BallControl& c = Start(7);
    auto v = Place(5, {0, Radius(5), 8});
    ASSERT_TRUE(v->meshRenderer && v->meshFilter);
    ASSERT_FALSE(v->meshRenderer->sharedMaterials.empty()) << "a ball has a material to draw with";
    EXPECT_TRUE(v->meshFilter->sharedMesh);
    auto texts = v->ballTextsPat->GetComponentsInChildren<Text3D>(true);
    ASSERT_FALSE(texts.empty());
    // The label shows the point text of the row and not the row's id, which is a different thing.
    EXPECT_EQ(texts[0]->text(), ConfigMgr::Instance().BallPoint(5)->point);
    // Every number of the table wears a look, the top ball included.
    for (const auto& [id, row] : ConfigMgr::Instance().dicBallPoint) {
        // Each ball is placed high up and released without a step in between, so it cannot touch
        // or merge with anything.
        auto b = Place(id, {-6, Radius(id) + 10, 14});
        EXPECT_FALSE(b->meshRenderer->sharedMaterials.empty()) << "ball " << id;
        c.ReleaseBall(b);
    }
    auto other = Place(6, {4, Radius(6), 8});
    EXPECT_NE(other->meshRenderer->sharedMaterials[0].get(), v->meshRenderer->sharedMaterials[0].get())
        << "each number has its own colour";
    // The main camera sees the whole table: the near corners, the far end and the loaded ball.
    auto cam = engine::Camera::main();
    ASSERT_TRUE(cam);
    for (Vector3 p : {Vector3(-BallControl::kTableHalfWidth, 0, BallControl::kTableNearZ),
                      Vector3(BallControl::kTableHalfWidth, 0, BallControl::kTableNearZ),
                      Vector3(0, 0, BallControl::kTableFarZ), c.launcherView->LaunchBallPosition()}) {
        Vector3 sp = cam->WorldToScreenPoint(p);
        // A point behind the camera can still give screen coordinates that look valid, so the
        // depth is checked along with the edges.
        EXPECT_GT(sp.z, 0);
        EXPECT_GE(sp.x, 0);
        EXPECT_LE(sp.x, engine::Screen::width());
        EXPECT_GE(sp.y, 0);
        EXPECT_LE(sp.y, engine::Screen::height());
    }
    auto count = c.launcherView->textLaunchCount->GetComponent<Text3D>();
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text(), "x07");
    EXPECT_EQ(count->color(), engine::Color::white());
    H().launchCount = 3;
    // Changing the count does not redraw the label; the message does. The number is padded to two
    // digits, and it is white at 7 but red at 3.
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::RefreshLaunchCount);
    EXPECT_EQ(count->text(), "x03");
    EXPECT_EQ(count->color(), engine::Color::red());
}

TEST_F(PemtoTest, LeavingWhileTheTableIsComingUpStopsTheSetUpCleanly) {
    H().launchCount = 30;
    // Builds the scene directly and steps once, so the set-up is caught halfway, before
    // activeUpdate is switched on.
    Ball::BallScene::Build();
    Steps(1);
    ASSERT_FALSE(BallControl::I().activeUpdate) << "the set-up spans several frames";
    Reopen();
    // Time for any remaining part of the set-up to run. If leaving had not stopped it,
    // activeUpdate or enterGame would turn true here.
    Steps(20);
    EXPECT_FALSE(BallControl::I().activeUpdate);
    EXPECT_FALSE(H().enterGame);
    // The next visit brings the table up as usual.
    BallControl& c = Start();
    EXPECT_TRUE(c.launcherView->IsReadyLaunch);
}

TEST_F(PemtoTest, TableLengthFollowsTheTopBallCountAndStopsAtTheLastRow) {
    BallControl& c = Start();
    auto table = engine::GameObject::Find("objTable");
    ASSERT_TRUE(table);
    const auto& rows = ConfigMgr::Instance().dicTableLengtht;
    c.launcherView->ChanageTable(2);
    // Allows 0.6 s for the table to reach its new place and length before they are compared with
    // the row.
    Steps(30);
    EXPECT_NEAR(table->transform()->position().z, rows.at(2)->posZ, 1e-3);
    EXPECT_NEAR(table->transform()->localScale().z, rows.at(2)->scaleZ, 1e-3);
    // There is no row for 99, so the table has to settle on the values of the last row.
    c.launcherView->ChanageTable(99);
    Steps(30);
    EXPECT_NEAR(table->transform()->position().z, (rows.end() - 1)->second->posZ, 1e-3);
}

}  // namespace
}  // namespace Proj_pemto::testing
