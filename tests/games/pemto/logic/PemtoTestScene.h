#pragma once
// Fixture of the ball game's logic tests: a fresh engine, the shipped tables, and ball control
// brought up on a fresh table whose layout is saved in the test's data root.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "games/pemto/logic/Ball.h"
#include "tests/support/EngineTest.h"

namespace Proj_pemto::testing {

using Ball::BallControl;
using Ball::BallType;
using Ball::BallView;
using engine::Ref;
using engine::Vector3;

class PemtoTest : public engine::testing::EngineTest {
protected:
    static constexpr float kStep = 0.02f;  // one fixed step per frame

    void SetUp() override {
        EngineTest::SetUp();
        ConfigMgr::Reset();
        GameEvents::Reset();
        ASSERT_TRUE(ConfigMgr::Instance().LoadFolder(PLAYBOX_SOURCE_DIR "/assets/Proj_pemto/Data/Config"));
    }
    void TearDown() override {
        BallControl::DestroyInstance();
        GameEvents::Reset();
        ConfigMgr::Reset();
        EngineTest::TearDown();
    }
    std::string SavePath() const { return (dataRoot().path() / "BallManager.txt").string(); }

    // Brings the table up with the given launch count and no start layout.
    BallControl& Start(int launches = 30) {
        BallControl& c = BallControl::I();
        c.player.userData.launchCount = launches;
        c.player.levelLaunchCount = launches;
        c.InitSceneBall(SavePath());
        return c;
    }
    // A ball of `number` put on the table at `pos`.
    Ref<BallView> Place(int number, const Vector3& pos) {
        BallControl& c = BallControl::I();
        auto v = c.GetBall();
        v->Init(number, pos);
        c.tableBalls().push_back(v);
        return v;
    }
    // Radius of a resting ball of that number.
    float Radius(int number) { return BallControl::I().GetBallScale(number) * 1.0f; }
    void Steps(int n) { StepFrames(n, kStep); }
    std::vector<int> Numbers() {
        std::vector<int> out;
        for (const auto& b : BallControl::I().tableBalls()) out.push_back(b->ballPointId);
        return out;
    }
    int Count(int number) {
        int n = 0;
        for (int v : Numbers()) n += v == number ? 1 : 0;
        return n;
    }
};

}  // namespace Proj_pemto::testing
