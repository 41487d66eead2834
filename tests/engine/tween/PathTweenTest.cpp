/*
 * Moves transforms along linear and Catmull-Rom paths and checks position, length, duration and
 * waypoint callbacks. Progress is measured by distance along the path, so most expected values are
 * a share of the total length. The object's own position is the start of the path and waypoint 0,
 * which puts the first given point at index 1. Tests that need the path's geometry reach the
 * PathTween through the handle's core.
 */
#include "engine/tween/PathTween.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class PathTweenTest : public testing::EngineTest {
protected:
    static constexpr float kStep = 0.25f;
    Ref<Transform> MakeObject() { return GameObject::Create("Walker")->transform(); }
};

TEST_F(PathTweenTest, LinearPathMovesAtConstantSpeedThroughItsCorners) {
    auto t = MakeObject();
    // Legs of 3 and 1: a quarter of the time covers a quarter of the length.
    Tween::Path(t, {Vector3(3, 0, 0), Vector3(3, 1, 0)}, 1.0f).SetEase(Ease::Linear);
    // The total length is 4, so a quarter second covers one unit, and the fourth step goes up the
    // short leg.
    const Vector3 expected[] = {Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0), Vector3(3, 1, 0)};
    for (const auto& e : expected) {
        StepFrames(1, kStep);
        EXPECT_EQ(t->position(), e);
    }
}

TEST_F(PathTweenTest, WaypointCallbacksReportEachPointOnce) {
    auto t = MakeObject();
    std::vector<int> reached;
    // The total length is 3, or 0.75 per step. The first step stays short of x = 1 and reports
    // just the start; the second reaches 1.5 and passes the points at 1 and 1.25.
    Tween::LocalPath(t, {Vector3(1, 0, 0), Vector3(1.25f, 0, 0), Vector3(3, 0, 0)}, 1.0f)
        .SetEase(Ease::Linear)
        .OnWaypointChange([&](int i) { reached.push_back(i); });
    StepFrames(1, kStep);
    EXPECT_EQ(reached, (std::vector<int>{0}));
    StepFrames(1, kStep);  // passes two points in one frame
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    StepFrames(2, kStep);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(PathTweenTest, CatmullRomPassesThroughTheWaypointsOnACurve) {
    auto t = MakeObject();
    std::vector<Vector3> seen;
    Tween tw = Tween::Path(t, {Vector3(1, 1, 0), Vector3(2, 0, 0)}, 1.0f, PathType::CatmullRom, 20)
                   .SetEase(Ease::Linear)
                   .OnWaypointChange([&](int) { seen.push_back(t->position()); });
    // One frame covers roughly 0.05 units of the curve, so a callback sees the object slightly
    // past the waypoint. That is the reason for the loose tolerance on seen[1].
    StepSeconds(1.0f, 1.0f / 64.0f);
    EXPECT_EQ(t->position(), Vector3(2, 0, 0));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[1].x, 1.0f, 0.05f);
    EXPECT_NEAR(seen[1].y, 1.0f, 0.05f);
    auto path = std::dynamic_pointer_cast<PathTween>(tw.core());
    EXPECT_FALSE(path);  // killed on completion
}

TEST_F(PathTweenTest, CurveIsLongerThanItsChordsAndSmooth) {
    auto t = MakeObject();
    Tween tw = Tween::Path(t, {Vector3(1, 1, 0), Vector3(2, 0, 0)}, 1.0f, PathType::CatmullRom, 10);
    // Goto(0.0f) makes the path ready for reading without stepping a frame, and the pause keeps
    // the tween in place.
    tw.Pause().Goto(0.0f);
    auto path = std::dynamic_pointer_cast<PathTween>(tw.core());
    ASSERT_TRUE(path);
    const float chords = 2.0f * std::sqrt(2.0f);
    EXPECT_GT(path->length(), chords);
    // Halfway along the length is the apex of this symmetric path.
    Vector3 mid = path->PointAt(0.5f);
    EXPECT_NEAR(mid.x, 1.0f, 1e-3f);
    EXPECT_GT(mid.y, 0.99f);
    // Between the points it bulges past the straight legs.
    Vector3 quarter = path->PointAt(0.25f);
    // The straight leg from the origin to (1, 1) has y equal to x, so a larger y proves the bulge.
    EXPECT_GT(quarter.y, quarter.x);
}

TEST_F(PathTweenTest, MoreResolutionMeasuresTheCurveBetter) {
    auto a = MakeObject();
    auto b = MakeObject();
    std::vector<Vector3> points = {Vector3(1, 1, 0), Vector3(2, 0, 0), Vector3(3, 1, 0)};
    Tween coarse = Tween::Path(a, points, 1.0f, PathType::CatmullRom, 1);
    Tween fine = Tween::Path(b, points, 1.0f, PathType::CatmullRom, 50);
    coarse.Goto(0.0f);
    fine.Goto(0.0f);
    auto pc = std::dynamic_pointer_cast<PathTween>(coarse.core());
    auto pf = std::dynamic_pointer_cast<PathTween>(fine.core());
    ASSERT_TRUE(pc && pf);
    // With a resolution of 1 the curve is measured by its three chords, each sqrt(2) long. Finer
    // sampling follows the bends, so the measured length grows.
    EXPECT_NEAR(pc->length(), 3.0f * std::sqrt(2.0f), 1e-4f);
    EXPECT_GT(pf->length(), pc->length());
}

TEST_F(PathTweenTest, SpeedBasedPathTakesLengthOverSpeed) {
    auto t = MakeObject();
    // The 2.0f is read as units per second here. The length of 4 + 2 = 6 then takes 3 seconds, and
    // the first quarter second covers 0.5 units.
    Tween tw = Tween::Path(t, {Vector3(4, 0, 0), Vector3(4, 2, 0)}, 2.0f).SetSpeedBased().SetEase(Ease::Linear);
    StepFrames(1, kStep);
    EXPECT_FLOAT_EQ(tw.Duration(), 3.0f);
    EXPECT_EQ(t->position(), Vector3(0.5f, 0, 0));
}

TEST_F(PathTweenTest, RelativeWaypointsAreOffsetsFromTheStart) {
    auto t = MakeObject();
    t->SetPosition(Vector3(10, 0, 0));
    Tween::Path(t, {Vector3(0, 2, 0)}, 1.0f).SetRelative().SetEase(Ease::Linear);
    StepFrames(4, kStep);
    EXPECT_EQ(t->position(), Vector3(10, 2, 0));
}

TEST_F(PathTweenTest, RestartLoopsGoRoundAClosedPath) {
    auto t = MakeObject();
    int completes = 0;
    // The first waypoint equals the start position, so the path begins with a leg of zero length
    // that must not upset the motion. Auto-kill is off because a tween killed on completion could
    // not be restarted.
    Tween tw = Tween::LocalPath(t, {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 0)}, 1.0f,
                                PathType::CatmullRom, 3)
                   .SetEase(Ease::Linear)
                   .SetAutoKill(false)
                   .OnComplete([&] {
                       ++completes;
                       // The callback uses tw by reference, which works because it first runs
                       // during StepSeconds, after tw has been initialised. In 2.5 seconds two
                       // laps finish and the third is under way.
                       tw.Restart();
                   });
    StepSeconds(2.5f, kStep);
    EXPECT_EQ(completes, 2);
    EXPECT_TRUE(tw.IsPlaying());
}

}  // namespace
}  // namespace engine
