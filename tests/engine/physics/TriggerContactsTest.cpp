// Sphere-box trigger overlap, which the world answers with its own exact test: where a resting
// ball starts and stops counting as inside a turned trigger box, on faces, edges and corners,
// with the sphere or the box as the trigger.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ContactRecorder;
using testing::MakeBall;
using testing::MakeBox;

class TriggerContactsTest : public testing::EngineTest {
protected:
    void Steps(int n) { StepFrames(n, 0.02f); }
};

TEST_F(TriggerContactsTest, ABallCountsAsInsideExactlyWhileItTouchesTheBox) {
    constexpr float r = 0.5f;
    const float diag = 1.0f / std::sqrt(2.0f);
    struct Case {
        const char* what;
        Vector3 local;  // ball centre in the box's frame; the box spans +-1 on every axis
        bool ballIsTrigger;
        bool inside;
    } cases[] = {
        {"centre inside", {0.2f, 0.3f, -0.4f}, false, true},
        {"centre just inside a face", {0.95f, 0, 0}, false, true},
        {"face overlapped", {1 + r - 0.05f, 0, 0}, false, true},
        {"clear of a face", {1 + r + 0.05f, 0, 0}, false, false},
        {"edge overlapped", {1 + (r - 0.05f) * diag, 0, 1 + (r - 0.05f) * diag}, false, true},
        {"clear of an edge", {1 + (r + 0.05f) * diag, 0, 1 + (r + 0.05f) * diag}, false, false},
        {"clear of a corner", Vector3(1, 1, 1) + Vector3(1, 1, 1).normalized() * (r + 0.05f), false, false},
        {"sphere trigger on a solid box", {0, 1 + r - 0.05f, 0}, true, true},
        {"sphere trigger clear of a solid box", {0, 1 + r + 0.05f, 0}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Quaternion turn = Quaternion::Euler(0, 30, 0);
        const Vector3 at(3, 2, -1);
        auto box = MakeBox("Zone", at, {2, 2, 2});
        box->transform()->SetRotation(turn);
        box->isTrigger = !c.ballIsTrigger;
        auto ball = MakeBall("Ball", at + turn * c.local, r);
        ball->useGravity = false;
        ball->GetComponent<SphereCollider>()->isTrigger = c.ballIsTrigger;
        auto rec = ball->gameObject()->AddComponent<ContactRecorder>();
        Steps(3);
        EXPECT_EQ(rec->Count("TriggerEnter"), c.inside ? 1 : 0);
        EXPECT_EQ(rec->Count("TriggerStay"), c.inside ? 2 : 0);
        EXPECT_EQ(rec->Count("CollisionEnter"), 0);
        // Moved clear, the ball leaves once.
        ball->transform()->SetPosition(at + Vector3(0, 10, 0));
        Steps(2);
        EXPECT_EQ(rec->Count("TriggerExit"), c.inside ? 1 : 0);
        Object::DestroyImmediate(ball->gameObject());
        Object::DestroyImmediate(box->gameObject());
    }
}

}  // namespace
}  // namespace engine
