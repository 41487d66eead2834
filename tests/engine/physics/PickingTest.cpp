#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Screen.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::MakeBall;
using testing::MakeBox;

class PickingTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1000, 1000);
        // Three boxes side by side on the x axis, a fourth in front of the middle one.
        MakeBox("Left", {-3, 0, 0}, {1, 1, 1});
        MakeBox("Middle", {0, 0, 0}, {1, 1, 1});
        MakeBox("Right", {3, 0, 0}, {1, 1, 1});
        MakeBox("Front", {0, -1.5f, -3}, {1, 1, 1});
    }
    Ref<Camera> MakeCamera(bool ortho) {
        auto go = GameObject::Create("Cam");
        go->transform()->SetPosition({0, 0, -10});
        auto cam = go->AddComponent<Camera>();
        cam->orthographic = ortho;
        cam->orthographicSize = 5;
        return cam;
    }
};

struct PickCase {
    const char* name;
    bool ortho;
    Vector3 screen;
    const char* expected;  // nullptr: nothing hit
    float distance;
};

TEST_F(PickingTest, ScreenPointRayHitsTheRightBox) {
    const PickCase cases[] = {
        // Orthographic: 10 units over 1000 px, so 100 px a unit from the centre.
        {"ortho middle", true, {500, 500, 0}, "Middle", 10 - 0.5f - 0.3f},
        {"ortho left", true, {200, 500, 0}, "Left", 10 - 0.5f - 0.3f},
        {"ortho right", true, {800, 540, 0}, "Right", 10 - 0.5f - 0.3f},
        {"ortho gap", true, {650, 500, 0}, nullptr, 0},
        {"ortho front box first", true, {500, 350, 0}, "Front", 7 - 0.5f - 0.3f},
        // Perspective, fov 60: at depth 10 half the view is 5.77 units; Right at x 3 sits at 500 + 3/5.77*500 = 760.
        {"persp middle", false, {500, 500, 0}, "Middle", -1},
        {"persp right", false, {760, 500, 0}, "Right", -1},
        {"persp left", false, {240, 500, 0}, "Left", -1},
        {"persp above all", false, {500, 900, 0}, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cam = MakeCamera(c.ortho);
        RaycastHit hit;
        bool got = Physics::Raycast(cam->ScreenPointToRay(c.screen), hit);
        if (!c.expected) {
            EXPECT_FALSE(got);
        } else {
            ASSERT_TRUE(got);
            EXPECT_EQ(hit.gameObject()->name(), c.expected);
            EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
            if (c.distance >= 0) {
                EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
            }
            // The point lies on the ray at the reported distance.
            Ray ray = cam->ScreenPointToRay(c.screen);
            EXPECT_NEAR((ray.GetPoint(hit.distance) - hit.point).magnitude(), 0.0f, 1e-3f);
        }
        Object::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(PickingTest, MasksTriggersAndDistanceFilterHits) {
    LayerMask::SetLayerName(8, "Tile");
    auto tile = MakeBox("Tile", {0, 0, -6}, {1, 1, 1}, 8);
    Ray ray({0, 0, -20}, {0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Tile");
    ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::kInfinity, ~LayerMask::GetMask({"Tile"})));
    EXPECT_EQ(hit.gameObject()->name(), "Middle");
    EXPECT_FALSE(Physics::Raycast(ray, hit, 10.0f));

    tile->isTrigger = true;
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, LayerMask::kAllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject()->name(), "Middle");
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, LayerMask::kAllLayers, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.gameObject()->name(), "Tile");
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Middle");

    tile->gameObject()->SetLayer(LayerMask::kIgnoreRaycastLayer);
    tile->isTrigger = false;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Middle");
    tile->SetEnabled(false);
    EXPECT_EQ(Physics::RaycastAll(ray, 100, LayerMask::kAllLayers).size(), 1u);
}

TEST_F(PickingTest, RaycastAllIsSortedAndQueriesSeeMovesByCode) {
    Ray ray({0, 0, -20}, {0, 0, 1});
    auto hits = Physics::RaycastAll(ray);
    EXPECT_EQ(hits.size(), 1u);  // Front sits below the axis
    auto front = GameObject::Find("Front");
    front->transform()->SetPosition({0, 0, -3});
    hits = Physics::RaycastAll(ray);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject()->name(), "Front");
    EXPECT_EQ(hits[1].gameObject()->name(), "Middle");

    // A body not yet stepped is found where its transform is, and follows code moves.
    auto ball = MakeBall("Ball", {0, 10, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 20, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.gameObject()->name(), "Ball");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    ball->transform()->SetPosition({0, 15, 0});
    ASSERT_TRUE(Physics::Raycast(Ray({0, 20, 0}, {0, -1, 0}), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);

    // Without automatic syncing the query sees the old pose until SyncTransforms.
    Physics::SetAutoSyncTransforms(false);
    ball->transform()->SetPosition({0, 12, 0});
    ASSERT_TRUE(Physics::Raycast(Ray({0, 20, 0}, {0, -1, 0}), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(Ray({0, 20, 0}, {0, -1, 0}), hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
}

TEST_F(PickingTest, OverlapSphereAndSphereCast) {
    auto near = Physics::OverlapSphere({-1.5f, 0, 0}, 1.1f);
    ASSERT_EQ(near.size(), 2u);
    EXPECT_EQ(near[0]->gameObject()->name(), "Left");
    EXPECT_EQ(near[1]->gameObject()->name(), "Middle");
    EXPECT_TRUE(Physics::OverlapSphere({10, 10, 10}, 1).empty());

    RaycastHit hit;
    // A ray at x 1.2 passes between Middle (up to 0.5) and Right (from 2.5); a sphere of radius 1 along it
    // reaches Middle's edge only.
    ASSERT_FALSE(Physics::Raycast(Ray({1.2f, 0, -20}, {0, 0, 1}), hit, 100));
    ASSERT_TRUE(Physics::SphereCast(Ray({1.2f, 0, -20}, {0, 0, 1}), 1.0f, hit, 100));
    EXPECT_EQ(hit.gameObject()->name(), "Middle");
    EXPECT_NEAR(hit.point.x, 0.5f, 0.02f);
}

TEST_F(PickingTest, OverlapBoxFindsWhatTheBoxTouchesTurnedAndMasked) {
    // Half size 1.1 around x -1.5 reaches Left (edge at -2.5) and Middle (edge at -0.5).
    auto both = Physics::OverlapBox({-1.5f, 0, 0}, {1.1f, 0.2f, 0.2f});
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0]->gameObject()->name(), "Left");
    EXPECT_EQ(both[1]->gameObject()->name(), "Middle");
    // A thin box in the gap between Middle and Right touches nothing, until turned to reach across.
    EXPECT_TRUE(Physics::OverlapBox({1.5f, 0, 0}, {0.1f, 0.1f, 1.2f}).empty());
    auto turned = Physics::OverlapBox({1.5f, 0, 0}, {0.1f, 0.1f, 1.2f}, Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(turned.size(), 2u);
    // The layer mask leaves out what it does not name; a negative size finds nothing.
    EXPECT_TRUE(Physics::OverlapBox({-1.5f, 0, 0}, {1.1f, 0.2f, 0.2f}, Quaternion::identity(), 0).empty());
    EXPECT_TRUE(Physics::OverlapBox({0, 0, 0}, {-1, 1, 1}).empty());
}

TEST_F(PickingTest, ColliderBoundsClosestPointAndOwnRaycast) {
    auto box = MakeBox("Scaled", {10, 0, 0}, {2, 1, 1});
    box->transform()->SetLocalScale({2, 1, 1});
    Bounds b = box->bounds();
    EXPECT_NEAR(b.size().x, 4.0f, 1e-3f);
    EXPECT_NEAR(b.center.x, 10.0f, 1e-3f);
    Vector3 p = box->ClosestPoint({20, 3, 0});
    EXPECT_NEAR(p.x, 12.0f, 1e-4f);
    EXPECT_NEAR(p.y, 0.5f, 1e-4f);
    EXPECT_EQ(box->ClosestPoint({10.5f, 0, 0}).x, 10.5f);

    auto ball = MakeBall("Ball", {0, 5, 0});
    auto sphere = ball->GetComponent<SphereCollider>();
    Vector3 q = sphere->ClosestPoint({0, 10, 0});
    EXPECT_NEAR(q.y, 5.5f, 1e-4f);
    RaycastHit hit;
    EXPECT_TRUE(sphere->Raycast(Ray({0, 5, -10}, {0, 0, 1}), hit, 100));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_FALSE(sphere->Raycast(Ray({3, 5, -10}, {0, 0, 1}), hit, 100));
    EXPECT_EQ(ball->GetComponent<SphereCollider>()->attachedRigidbody().get(), ball.get());
}

}  // namespace
}  // namespace engine
