// Which touching balls merge in a step, and when a ball on the line ends the game.
#include <gtest/gtest.h>

#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/LevelControl.h"
#include "games/pemto/logic/PlayHost.h"
#include "tests/games/pemto/logic/PemtoTestScene.h"

namespace Proj_pemto::testing {
namespace {

using Ball::BallType;

// Report sequences of one step, as the ball views send them: a contact merges once both of its
// balls have reported it, and a report whose partner stays silent pairs with nothing else.
TEST_F(PemtoTest, AContactMergesWhenBothItsBallsReportItAndALoneReportPairsWithNothing) {
    BallControl& c = Start();
    struct Report {
        int from, to;
    };
    struct Case {
        const char* what;
        std::vector<Report> reports;
        std::vector<int> numbers;  // the table afterwards, sorted
    };
    const std::vector<Case> cases = {
        {"both balls of one contact", {{0, 1}, {1, 0}}, {3, 3, 4}},
        {"a lone report, then another contact", {{0, 1}, {2, 3}, {3, 2}}, {3, 3, 4}},
        {"the same ball twice is one report", {{0, 1}, {0, 1}}, {3, 3, 3, 3}},
        {"two contacts one after the other", {{0, 1}, {1, 0}, {2, 3}, {3, 2}}, {4, 4}},
        {"a merged ball's old contact", {{0, 1}, {1, 0}, {1, 2}, {2, 1}}, {3, 3, 4}},
        {"a colour ball's report the other ball never answers", {{0, 1}}, {3, 3, 3, 3}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        c.ballMgr->ResetTableBall();
        // Four balls of 3, far apart: only the reports decide what merges.
        std::vector<Ref<BallView>> balls;
        for (int i = 0; i < 4; ++i) balls.push_back(Place(3, {-6.0f + 4.0f * static_cast<float>(i), Radius(3), 10}));
        const BallType kind = k.reports.size() == 1 ? BallType::ColorBall : BallType::Normal;
        if (kind == BallType::ColorBall) balls[0]->SetBallType(BallType::ColorBall);
        for (const Report& r : k.reports) c.CollideBalls(balls[r.from].get(), balls[r.to].get(), kind);
        c.UpdateCollideBalls();
        std::vector<int> numbers = Numbers();
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers, k.numbers);
    }
}

// The verdict taken when the launch wait ends decides the round: a ball on the line then ends the
// game once the balls have settled, even if it has rolled off the line since.
TEST_F(PemtoTest, ABallOnTheLineWhenTheLaunchWaitEndsEndsTheGameWhereverItRolls) {
    BallControl& c = Start();
    H().overLineIsEnd = true;
    auto b = Place(3, {0, Radius(3), -3});
    Steps(3);
    ASSERT_FALSE(b->isOverLine) << "the ball lies on the line";
    // The launch wait's check, as after a launch.
    c.CheckOverLine();
    ASSERT_FALSE(c.IsOverLine);
    c.LaunchBallUpdateCheck = true;
    // It rolls off the line and comes to rest beyond it.
    b->transform()->SetPosition(Vector3(0, Radius(3), 10));
    b->ballRigidbody->SetPosition(Vector3(0, Radius(3), 10));
    b->ballRigidbody->SetVelocity(Vector3::zero());
    Steps(30);
    EXPECT_TRUE(b->isOverLine);
    EXPECT_TRUE(H().GameOver()) << "the line was touched when the launch wait ended";
}

TEST_F(PemtoTest, LastLaunchWatchThatMergesLaunchesBackLoadsTheNextBall) {
    BallControl& c = Start(1);
    ASSERT_TRUE(Shoot());
    Steps(60);  // past the launch wait: no launch left, the watch runs without a line verdict
    ASSERT_TRUE(c.LaunchBallUpdateCheck);
    ASSERT_EQ(H().LaunchCount(), 0);
    // A merge during the watch gives a launch back, and the last verdict found no ball on the line.
    H().launchCount = 1;
    c.IsOverLine = true;
    for (int i = 0; i < 400 && c.LaunchBallUpdateCheck; ++i) Steps(1);
    ASSERT_FALSE(c.LaunchBallUpdateCheck);
    EXPECT_FALSE(H().GameOver());
    EXPECT_TRUE(c.launcherView->IsReadyLaunch) << "the launcher is loaded, never left empty";
}

TEST_F(PemtoTest, LineWatchHoldsWhileTheTargetRaiseLiftsTheBalls) {
    BallControl& c = Start();
    auto b = Place(3, {0, Radius(3), -3});
    Steps(3);
    c.IsOverLine = false;
    c.LaunchBallUpdateCheck = true;
    LevelControl::I().IsCompleteUpTarget = false;
    Steps(400);
    EXPECT_FALSE(H().GameOver()) << "no verdict while the raise runs";
    EXPECT_TRUE(c.LaunchBallUpdateCheck);
    LevelControl::I().IsCompleteUpTarget = true;
    Steps(300);  // the balls settle or the watch's 5 s run out
    EXPECT_TRUE(H().GameOver());
}

}  // namespace
}  // namespace Proj_pemto::testing
