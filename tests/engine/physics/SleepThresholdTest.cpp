// The engine's sleep threshold reaches the bodies: a body takes it when made, follows a change
// of it unless it was given its own, and falls asleep (or not) by it.
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::MakeBall;

class SleepThresholdTest : public testing::EngineTest {
protected:
    void Steps(int n) { StepFrames(n, 0.02f); }
    // A ball drifting through empty space at `speed`, with nothing to slow it.
    Ref<Rigidbody> Drifter(const std::string& name, float speed, float z = 0) {
        auto ball = MakeBall(name, {0, 0, z});
        ball->useGravity = false;
        ball->drag = 0;
        ball->angularDrag = 0;
        ball->SetVelocity({speed, 0, 0});
        return ball;
    }
};

TEST_F(SleepThresholdTest, BodiesTakeTheEnginesValueWhenMadeAndWhenItChanges) {
    EXPECT_FLOAT_EQ(Physics::sleepThreshold(), 0.005f);
    auto early = MakeBall("Early", {0, 0, 0});
    EXPECT_FLOAT_EQ(early->sleepThreshold, 0.005f);
    auto own = MakeBall("Own", {0, 0, 5});
    own->sleepThreshold = 0.3f;
    Ref<Rigidbody> asleepTemplate = MakeBall("Template", {0, 0, 10});
    asleepTemplate->gameObject()->SetActive(false);

    Physics::SetSleepThreshold(0.001f);
    EXPECT_FLOAT_EQ(early->sleepThreshold, 0.001f) << "a body in the world follows at once";
    EXPECT_FLOAT_EQ(own->sleepThreshold, 0.3f) << "a body's own threshold stays";
    auto late = MakeBall("Late", {0, 0, 15});
    EXPECT_FLOAT_EQ(late->sleepThreshold, 0.001f);
    asleepTemplate->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(asleepTemplate->sleepThreshold, 0.001f) << "a body out of the world follows when it enters";
    Ref<GameObject> copy = GameObject::Instantiate(late->gameObject());
    EXPECT_FLOAT_EQ(copy->GetComponent<Rigidbody>()->sleepThreshold, 0.001f);

    Physics::SetSleepThreshold(0.02f);
    EXPECT_FLOAT_EQ(early->sleepThreshold, 0.02f);
    EXPECT_FLOAT_EQ(copy->GetComponent<Rigidbody>()->sleepThreshold, 0.02f);
    EXPECT_FLOAT_EQ(own->sleepThreshold, 0.3f);
}

// Speed 0.07 carries an energy per unit mass of 0.00245: below 0.005, above 0.001.
TEST_F(SleepThresholdTest, TheEnginesValueDecidesWhichBodiesFallAsleep) {
    struct Case {
        float engine;
        bool asleep;
    };
    for (const Case& c : {Case{0.005f, true}, Case{0.001f, false}}) {
        SCOPED_TRACE(c.engine);
        Physics::SetSleepThreshold(c.engine);
        auto ball = Drifter("Drifter", 0.07f);
        Steps(150);  // 3 s: past Bullet's two seconds below the threshold
        EXPECT_EQ(ball->IsSleeping(), c.asleep);
        if (!c.asleep) {
            EXPECT_NEAR(ball->velocity().x, 0.07f, 1e-4f);
        }
        Object::DestroyImmediate(ball->gameObject());
    }
    // A body made under 0.005 stays awake once the engine asks for 0.001.
    Physics::SetSleepThreshold(0.005f);
    auto ball = Drifter("Follower", 0.07f);
    Steps(10);
    Physics::SetSleepThreshold(0.001f);
    Steps(150);
    EXPECT_FALSE(ball->IsSleeping());
}

}  // namespace
}  // namespace engine
