#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/MeshRenderer.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ContactRecorder;
using testing::MakeBall;
using testing::MakeBox;

class CollisionTest : public testing::EngineTest {
protected:
    // Runs whole fixed steps: one 0.02 s frame is one physics step.
    void Steps(int n) { StepFrames(n, 0.02f); }
};

TEST_F(CollisionTest, BallFallsAndRestsOnTheGround) {
    MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto ball = MakeBall("Ball", {0, 5, 0});
    Steps(1);
    EXPECT_LT(ball->transform()->position().y, 5.0f);
    EXPECT_LT(ball->velocity().y, 0.0f);
    Steps(200);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
    EXPECT_NEAR(ball->velocity().magnitude(), 0.0f, 0.05f);
}

TEST_F(CollisionTest, FixedStepsFollowFrameTimeAndTheCap) {
    auto ball = MakeBall("Ball", {0, 100, 0});
    ball->useGravity = false;
    ball->SetVelocity({1, 0, 0});
    Steps(1);
    EXPECT_NEAR(ball->transform()->position().x, 0.02f, 1e-5f);
    // One 0.1 s frame runs five 0.02 s steps.
    StepFrames(1, 0.1f);
    EXPECT_NEAR(ball->transform()->position().x, 0.12f, 1e-4f);
    // A 2 s frame is capped at the maximum delta (1/3 s).
    StepFrames(1, 2.0f);
    EXPECT_NEAR(ball->transform()->position().x, 0.12f + 16 * 0.02f, 0.021f);
    Time::SetFixedDeltaTime(0.01f);
    float x = ball->transform()->position().x;
    int before = engine().clock().fixedStepCount;
    StepFrames(1, 0.05f);
    int steps = engine().clock().fixedStepCount - before;
    EXPECT_GE(steps, 5);
    EXPECT_NEAR(ball->transform()->position().x - x, 0.01f * steps, 1e-4f);
}

class Pusher : public Behaviour {
public:
    Ref<Rigidbody> body;
    std::vector<std::string> order;
    void FixedUpdate() override {
        order.push_back("FixedUpdate");
        body->SetVelocity({1, 0, 0});
    }
    void Update() override { order.push_back("Update"); }
};

TEST_F(CollisionTest, FixedUpdateRunsBeforeEachStep) {
    auto ball = MakeBall("Ball", {0, 100, 0});
    ball->useGravity = false;
    auto pusher = ball->gameObject()->AddComponent<Pusher>();
    pusher->body = ball;
    StepFrames(1, 0.02f);  // Start runs first; FixedUpdate then sets the velocity the same step uses
    EXPECT_NEAR(ball->transform()->position().x, 0.02f, 1e-5f);
    pusher->order.clear();
    StepFrames(1, 0.04f);
    EXPECT_EQ(pusher->order, (std::vector<std::string>{"FixedUpdate", "FixedUpdate", "Update"}));
    EXPECT_NEAR(ball->transform()->position().x, 0.06f, 1e-5f);
}

TEST_F(CollisionTest, LayerMatrixLetsBallsPassThrough) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20}, 9);
    auto ghost = MakeBall("Ghost", {-2, 2, 0}, 0.5f, 8);
    auto solid = MakeBall("Solid", {2, 2, 0}, 0.5f, 0);
    Steps(100);
    EXPECT_LT(ghost->transform()->position().y, -2.0f);
    EXPECT_NEAR(solid->transform()->position().y, 0.5f, 0.05f);
    // Colliding again: the ball still falling through lands on a floor below.
    Physics::IgnoreLayerCollision(8, 9, false);
    MakeBox("Deep", {-2, -20.5f, 0}, {4, 1, 4}, 9);
    Steps(150);
    EXPECT_NEAR(ghost->transform()->position().y, -19.5f, 0.1f);

    // A stored matrix loads whole and is kept symmetric.
    Physics::CollisionMatrix m = Physics::GetLayerCollisionMatrix();
    m[3] &= ~(1u << 4);
    Physics::SetLayerCollisionMatrix(m);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 3));
}

TEST_F(CollisionTest, CollisionAndTriggerCallbacksReachBothSides) {
    auto ground = MakeBox("Ground", {0, -0.5f, 0}, {100, 1, 20});
    auto zone = MakeBox("Zone", {5, 1, 0}, {2, 2, 2});
    zone->isTrigger = true;
    auto groundRec = ground->gameObject()->AddComponent<ContactRecorder>();
    auto zoneRec = zone->gameObject()->AddComponent<ContactRecorder>();
    auto ball = MakeBall("Ball", {0, 3, 0});
    auto ballRec = ball->gameObject()->AddComponent<ContactRecorder>();
    ball->mass = 2;
    Steps(60);
    EXPECT_EQ(ballRec->Count("CollisionEnter"), 1);
    EXPECT_EQ(groundRec->Count("CollisionEnter"), 1);
    EXPECT_GT(ballRec->Count("CollisionStay"), 5);
    EXPECT_EQ(ballRec->events[0], "CollisionEnter Ground");
    EXPECT_EQ(groundRec->events[0], "CollisionEnter Ball");
    const Collision& c = ballRec->lastCollision;
    ASSERT_GT(c.contactCount(), 0);
    EXPECT_EQ(c.gameObject->name(), "Ground");
    EXPECT_FALSE(c.rigidbody);
    // The ground pushes up on the ball: the normal points from the ground to the ball.
    EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(c.GetContact(0).point.y, 0.0f, 0.1f);
    EXPECT_GT(c.relativeVelocity.y, 5.0f);  // fell about 2.5 m: 7 m/s, ground still
    EXPECT_GT(c.impulse.y, 0.0f);

    // Rolled into the trigger: trigger events on both, no collision with it.
    ball->SetVelocity({10, 0, 0});
    Steps(40);
    EXPECT_EQ(zoneRec->Count("TriggerEnter"), 1);
    EXPECT_EQ(ballRec->Count("TriggerEnter"), 1);
    EXPECT_EQ(zoneRec->Count("CollisionEnter"), 0);
    Steps(60);
    EXPECT_EQ(ballRec->Count("TriggerExit"), 1);
    EXPECT_EQ(ballRec->Count("CollisionExit"), 0);  // still on the ground
    ball->transform()->SetPosition({0, 10, 0});
    Steps(3);
    EXPECT_EQ(ballRec->Count("CollisionExit"), 1);
    EXPECT_EQ(groundRec->Count("CollisionExit"), 1);
}

TEST_F(CollisionTest, StaticAndKinematicContactsReportNothing) {
    auto zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2});
    zone->isTrigger = true;
    auto zoneRec = zone->gameObject()->AddComponent<ContactRecorder>();
    auto wall = MakeBox("Wall", {0, 0, 0}, {1, 1, 1});
    wall->gameObject()->AddComponent<ContactRecorder>();
    Steps(3);
    EXPECT_TRUE(zoneRec->events.empty());  // two static colliders: no events
    auto mover = MakeBall("Mover", {0, 0, 0});
    mover->isKinematic = true;
    auto moverRec = mover->gameObject()->AddComponent<ContactRecorder>();
    Steps(3);
    EXPECT_EQ(zoneRec->Count("TriggerEnter"), 1);  // a kinematic body does reach triggers
    EXPECT_EQ(moverRec->Count("CollisionEnter"), 0);
}

TEST_F(CollisionTest, ContinuousDetectionStopsAFastBall) {
    for (auto mode : {CollisionDetectionMode::Discrete, CollisionDetectionMode::Continuous}) {
        SCOPED_TRACE(mode == CollisionDetectionMode::Discrete ? "discrete" : "continuous");
        auto wall = MakeBox("Wall", {0, 0, 5}, {10, 10, 0.1f});
        auto ball = MakeBall("Bullet", {0, 0, 0}, 0.1f);
        ball->useGravity = false;
        ball->collisionDetectionMode = mode;
        ball->SetVelocity({0, 0, 300});  // 6 m a step against a 0.1 m wall
        Steps(5);
        float z = ball->transform()->position().z;
        if (mode == CollisionDetectionMode::Discrete) {
            EXPECT_GT(z, 5.0f);
        } else {
            EXPECT_LT(z, 5.0f);
        }
        Object::DestroyImmediate(wall->gameObject());
        Object::DestroyImmediate(ball->gameObject());
    }
}

TEST_F(CollisionTest, FreezeConstraintsHoldAxes) {
    auto ball = MakeBall("Ball", {0, 10, 0});
    ball->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    ball->AddForce({5, 5, 0}, ForceMode::VelocityChange);
    ball->AddTorque({0, 0, 10}, ForceMode::VelocityChange);
    Steps(10);
    Vector3 p = ball->transform()->position();
    EXPECT_FLOAT_EQ(p.y, 10.0f);
    EXPECT_NEAR(p.x, 1.0f, 1e-3f);
    Quaternion q = ball->transform()->rotation();
    EXPECT_FLOAT_EQ(q.w, 1.0f);
}

TEST_F(CollisionTest, ForceModesChangeVelocityAsExpected) {
    struct Case {
        ForceMode mode;
        float expectedVx;  // after one step of 0.02 s, mass 2, input 10
    };
    const Case cases[] = {{ForceMode::Force, 10.0f / 2 * 0.02f},
                          {ForceMode::Acceleration, 10.0f * 0.02f},
                          {ForceMode::Impulse, 10.0f / 2},
                          {ForceMode::VelocityChange, 10.0f}};
    for (const auto& c : cases) {
        auto ball = MakeBall("Ball", {0, 0, 0});
        ball->useGravity = false;
        ball->mass = 2;
        Steps(1);
        ball->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(ball->velocity().x, c.expectedVx, 1e-4f) << static_cast<int>(c.mode);
        Object::DestroyImmediate(ball->gameObject());
    }
}

TEST_F(CollisionTest, DestroyInsideACallbackIsSafe) {
    MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    std::vector<Ref<Rigidbody>> balls;
    for (int i = 0; i < 4; ++i) {
        auto b = MakeBall("Ball" + std::to_string(i), {static_cast<float>(i) * 2, 1, 0});
        auto rec = b->gameObject()->AddComponent<ContactRecorder>();
        rec->destroySelfOnEnter = i % 2 == 0;
        // The last ball lands later and takes the ground away from under ball 1.
        rec->destroyOtherOnEnter = i == 3;
        if (i == 3) b->transform()->SetPosition({6, 4, 0});
        balls.push_back(b);
    }
    Steps(20);
    EXPECT_FALSE(balls[0]);
    EXPECT_FALSE(balls[2]);
    ASSERT_TRUE(balls[1]);
    EXPECT_EQ(balls[1]->GetComponent<ContactRecorder>()->Count("CollisionEnter"), 1);
    Steps(60);
    EXPECT_FALSE(GameObject::Find("Ground"));
    ASSERT_TRUE(balls[3]);
    EXPECT_EQ(balls[3]->GetComponent<ContactRecorder>()->Count("CollisionEnter"), 1);
    EXPECT_LT(balls[1]->transform()->position().y, 0.0f);
    EXPECT_EQ(Physics::bodyCount(), 2);
}

// Listeners come and go during a resting contact: a receiver put in place of a destroyed one (often
// in the same slot, at the same address), and one added to an object that had none, hear the next step.
TEST_F(CollisionTest, ReceiversReplacedDuringAContactAreHeard) {
    auto ground = MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto ball = MakeBall("Ball", {0, 0.5f, 0});
    auto first = ball->gameObject()->AddComponent<ContactRecorder>();
    Steps(5);
    ASSERT_EQ(first->Count("CollisionEnter"), 1);
    ASSERT_GT(first->Count("CollisionStay"), 0);
    Object::DestroyImmediate(first);
    auto second = ball->gameObject()->AddComponent<ContactRecorder>();
    auto groundRec = ground->gameObject()->AddComponent<ContactRecorder>();
    Steps(3);
    EXPECT_EQ(second->Count("CollisionEnter"), 0);
    EXPECT_EQ(second->Count("CollisionStay"), 3);
    EXPECT_EQ(groundRec->Count("CollisionStay"), 3);
    EXPECT_EQ(groundRec->events.front(), "CollisionStay Ball");
    ball->transform()->SetPosition({0, 5, 0});
    Steps(1);
    EXPECT_EQ(second->Count("CollisionExit"), 1);
    EXPECT_EQ(groundRec->Count("CollisionExit"), 1);
}

// On its first report, adds a recorder to its own object and destroys the one named.
class ReceiverShuffler : public Behaviour {
public:
    Ref<ContactRecorder> victim, added;
    void OnCollisionEnter(const Collision&) override { Shuffle(); }
    void OnCollisionStay(const Collision&) override { Shuffle(); }
    void Shuffle() {
        if (added) return;
        added = gameObject()->AddComponent<ContactRecorder>();
        if (victim) Object::DestroyImmediate(victim);
    }
};

// The reports of one side go to the object's components as they stand while the side is being
// served: a receiver added by an earlier one hears the same report, one destroyed before its turn
// hears nothing, and the ones after it are still served; later steps follow the new list.
TEST_F(CollisionTest, ReceiversChangedWhileASideIsServedFollowTheList) {
    MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto ball = MakeBall("Ball", {0, 0.5f, 0});
    Steps(5);
    auto shuffler = ball->gameObject()->AddComponent<ReceiverShuffler>();
    auto victim = ball->gameObject()->AddComponent<ContactRecorder>();
    auto tail = ball->gameObject()->AddComponent<ContactRecorder>();
    shuffler->victim = victim;
    // The ball had nobody listening, so the resting pair begins for them with this step.
    Steps(1);
    ASSERT_TRUE(shuffler->added);
    EXPECT_TRUE(victim->events.empty());
    EXPECT_EQ(tail->events, std::vector<std::string>{"CollisionEnter Ground"});
    EXPECT_EQ(shuffler->added->events, std::vector<std::string>{"CollisionEnter Ground"});
    Steps(2);
    EXPECT_EQ(tail->Count("CollisionStay"), 2);
    EXPECT_EQ(shuffler->added->Count("CollisionStay"), 2);
    Object::DestroyImmediate(tail);
    Steps(1);
    EXPECT_EQ(shuffler->added->Count("CollisionStay"), 3);
}

// Checks every resting report it gets against its own object, and can take the other ball off the
// table from inside the report and read the report afterwards.
class StayChecker : public Behaviour {
public:
    int stays = 0;
    int wrong = 0;
    std::string removedName;
    bool removeOtherBall = false;
    void OnCollisionStay(const Collision& c) override {
        ++stays;
        Ref<Collider> own = GetComponent<Collider>();
        bool right = c.gameObject && c.collider && c.collider->gameObject().get() == c.gameObject.get() &&
                     c.transform.get() == c.gameObject->transform().get() &&
                     c.rigidbody.get() == c.collider->attachedRigidbody().get() && c.contactCount() > 0;
        for (int k = 0; right && k < c.contactCount(); ++k) {
            const ContactPoint p = c.GetContact(k);
            right = p.thisCollider.get() == own.get() && p.otherCollider.get() == c.collider.get();
            // The normal points from the other side towards this one.
            Vector3 away = transform()->position() - p.point;
            right = right && Vector3::Dot(away, p.normal) > 0;
        }
        wrong += right ? 0 : 1;
        if (removeOtherBall && c.rigidbody) {
            removeOtherBall = false;
            c.gameObject->SetActive(false);  // takes the pair out while this report is being read
            removedName = c.gameObject->name() + (c.contactCount() > 0 ? "" : "?");
        }
    }
};

// Resting reports are refilled step after step while other pairs part and begin around them
// (which reorders the engine's contact list); each names its own other side and points its normals
// the right way, and a report stays readable after its pair has been taken out from inside it.
TEST_F(CollisionTest, RestingReportsStayRightWhilePairsComeAndGo) {
    MakeBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
    // A row of balls pressed together between two walls: ball-ball, ball-wall and ball-ground pairs.
    MakeBox("WallL", {-1.0f, 1, 0}, {1, 2, 4});
    MakeBox("WallR", {5.9f, 1, 0}, {1, 2, 4});
    std::vector<Ref<Rigidbody>> balls;
    std::vector<Ref<StayChecker>> checks;
    for (int i = 0; i < 6; ++i) {
        auto b = MakeBall("Ball" + std::to_string(i), {static_cast<float>(i) * 0.98f, 0.5f, 0});
        // A renderer takes no reports; the script beside it does.
        b->gameObject()->AddComponent<MeshRenderer>();
        checks.push_back(b->gameObject()->AddComponent<StayChecker>());
        balls.push_back(b);
    }
    Steps(10);
    for (int round = 0; round < 4; ++round) {
        // One ball leaves (its pairs part) and comes back (they begin again) while the rest rest.
        auto& mover = balls[static_cast<size_t>(round % 2 == 0 ? 1 : 4)];
        mover->transform()->SetPosition(mover->transform()->position() + Vector3(0, 3, 0));
        Steps(3);
        mover->transform()->SetPosition(mover->transform()->position() - Vector3(0, 3, 0));
        Steps(3);
    }
    int stays = 0;
    for (const auto& c : checks) {
        EXPECT_EQ(c->wrong, 0);
        stays += c->stays;
    }
    EXPECT_GT(stays, 100);
    const int bodies = Physics::bodyCount();
    checks[2]->removeOtherBall = true;
    Steps(2);
    EXPECT_EQ(checks[2]->removedName.rfind("Ball", 0), 0u) << checks[2]->removedName;
    EXPECT_EQ(checks[2]->wrong, 0);
    Steps(2);
    EXPECT_EQ(Physics::bodyCount(), bodies - 1);
}

TEST_F(CollisionTest, ContactBegunWhileDisabledEntersWhenEnabled) {
    auto ground = MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto ball = MakeBall("Ball", {0, 0.5f, 0});
    auto rec = ball->gameObject()->AddComponent<ContactRecorder>();
    ground->SetEnabled(false);
    ball->isKinematic = true;
    Steps(2);
    EXPECT_EQ(rec->Count("CollisionEnter"), 0);
    ground->SetEnabled(true);
    ball->isKinematic = false;
    Steps(2);
    EXPECT_EQ(rec->Count("CollisionEnter"), 1);
}

TEST_F(CollisionTest, SleepWakeAndMoves) {
    auto ball = MakeBall("Ball", {0, 10, 0});
    ball->Sleep();
    EXPECT_TRUE(ball->IsSleeping());
    Steps(5);
    EXPECT_FLOAT_EQ(ball->transform()->position().y, 10.0f);
    ball->WakeUp();
    Steps(1);
    EXPECT_FALSE(ball->IsSleeping());
    EXPECT_LT(ball->transform()->position().y, 10.0f);

    auto platform = MakeBall("Platform", {0, 0, 0});
    platform->isKinematic = true;
    platform->MovePosition({1, 0, 0});
    Steps(1);
    EXPECT_NEAR(platform->transform()->position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(platform->position().x, 1.0f, 1e-5f);
    // A sweep carries the move as velocity (it pushes what it meets); placing the body does not.
    platform->MovePosition({2, 0, 0});
    Steps(1);
    EXPECT_NEAR(platform->physicsObject()->rigid()->getLinearVelocity().x(), 50.0f, 1e-2f);
    platform->SetPosition({5, 0, 0});
    Steps(1);
    EXPECT_NEAR(platform->transform()->position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(platform->physicsObject()->rigid()->getLinearVelocity().x(), 0.0f, 1e-4f);
}

TEST_F(CollisionTest, BouncinessCombines) {
    auto floor = MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto bouncy = PhysicMaterial::Create("Bouncy");
    bouncy->bounciness = 1.0f;
    bouncy->bounceCombine = PhysicMaterialCombine::Maximum;
    auto ball = MakeBall("Ball", {0, 3, 0});
    ball->GetComponent<SphereCollider>()->sharedMaterial = bouncy;
    float lowest = 10, highestAfter = 0;
    bool bounced = false;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        float y = ball->transform()->position().y;
        if (ball->velocity().y > 1.0f) bounced = true;
        if (!bounced) lowest = std::min(lowest, y);
        if (bounced) highestAfter = std::max(highestAfter, y);
    }
    EXPECT_TRUE(bounced);
    EXPECT_GT(highestAfter, 2.0f);  // most of the 3 m regained
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, PhysicMaterialCombine::Average, 0.6f,
                                            PhysicMaterialCombine::Multiply),
                    0.2f * 0.6f);
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, PhysicMaterialCombine::Minimum, 0.6f,
                                            PhysicMaterialCombine::Average),
                    0.2f);
}

}  // namespace
}  // namespace engine
