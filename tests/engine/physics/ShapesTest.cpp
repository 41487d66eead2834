/*
 * Checks collider shapes through their physical results: where rays hit, where bodies come to rest
 * and which body a collider belongs to. Each test builds its own objects, steps the world at 0.02
 * s and reads back hits or positions. The mesh tests share the Ramp helper, whose known slope
 * gives exact heights to compare with. Ray queries are also made with no step after a change, so
 * those changes must show at once.
 */
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/MeshFilter.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::MakeBall;
using testing::MakeBox;

class ShapesTest : public testing::EngineTest {};

// A ramp of two triangles rising from z 0 (height 0) to z 4 (height 2).
Ref<Mesh> Ramp() {
    auto m = Mesh::Create("Ramp");
    // The height is z / 2, so a ray down at z 2 meets the ramp at y 1. Both triangles are wound to
    // face up and towards -z, with normal (0, 0.894, -0.447).
    m->SetVertices({{-2, 0, 0}, {2, 0, 0}, {2, 2, 4}, {-2, 2, 4}});
    m->SetTriangles({0, 2, 1, 0, 3, 2});
    return m;
}

TEST_F(ShapesTest, MeshColliderTakesRaysAndFollowsItsMesh) {
    auto go = GameObject::Create("Ramp");
    go->AddComponent<MeshFilter>()->sharedMesh = Ramp();
    // The collider is given no mesh of its own here; the hit below shows that it uses the one from
    // the MeshFilter.
    auto mc = go->AddComponent<MeshCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 2}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.collider.get(), mc.get());
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
    EXPECT_GT(hit.normal.y, 0.8f);
    EXPECT_LT(hit.normal.z, 0.0f);
    // A changed mesh is rebuilt at the next step.
    mc->sharedMesh = Mesh::CreatePrimitive(PrimitiveType::Plane);
    StepFrames(1, 0.02f);
    ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 2}, {0, -1, 0}), hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
}

TEST_F(ShapesTest, ConvexMeshBodyAndCapsuleLandOnTheGround) {
    // The box is 1 high and centred at y -0.5, which puts the top of the ground at y 0. Resting
    // heights below are therefore half the height of each shape.
    MakeBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
    auto rock = GameObject::Create("Rock");
    rock->transform()->SetPosition({0, 3, 0});
    auto rockCollider = rock->AddComponent<MeshCollider>();
    rockCollider->sharedMesh = Mesh::CreatePrimitive(PrimitiveType::Cube);
    rockCollider->convex = true;
    rock->AddComponent<Rigidbody>();

    auto pill = GameObject::Create("Pill");
    pill->transform()->SetPosition({5, 3, 0});
    pill->AddComponent<CapsuleCollider>();  // 2 high along y
    auto pillBody = pill->AddComponent<Rigidbody>();
    // Without this the capsule could tip over, and its centre would no longer rest at half its
    // height.
    pillBody->constraints = RigidbodyConstraints::FreezeRotation;

    // A non-convex mesh cannot move with a dynamic body: refused with a reason, the body has no shape.
    auto bad = GameObject::Create("Bad");
    bad->transform()->SetPosition({-5, 3, 0});
    bad->AddComponent<MeshCollider>()->sharedMesh = Ramp();
    bad->AddComponent<Rigidbody>();
    EXPECT_TRUE(log().Contains(LogLevel::Error, "non-convex"));

    StepFrames(150, 0.02f);
    EXPECT_NEAR(rock->transform()->position().y, 0.5f, 0.05f);
    EXPECT_NEAR(pill->transform()->position().y, 1.0f, 0.05f);
    // The ground reaches from x -20 to 20, so the body at x -5 starts above it and gets this low
    // only by falling through.
    EXPECT_LT(bad->transform()->position().y, -5.0f);
    EXPECT_NEAR(pill->GetComponent<CapsuleCollider>()->bounds().size().y, 2.0f, 0.05f);
    // The query point lies 3 to the side at mid height, so the nearest surface point is one
    // radius, 0.5, from the axis.
    Vector3 side = pill->GetComponent<CapsuleCollider>()->ClosestPoint(pill->transform()->position() + Vector3(3, 0, 0));
    EXPECT_NEAR(side.x - pill->transform()->position().x, 0.5f, 1e-3f);
}

TEST_F(ShapesTest, ChildCollidersMoveWithTheirBody) {
    auto root = GameObject::Create("Car");
    root->transform()->SetPosition({0, 5, 0});
    auto body = root->AddComponent<Rigidbody>();
    // With no gravity the car keeps y 5, and the only motion is the set velocity: 50 steps of 0.02
    // s at speed 1 give z 1.
    body->useGravity = false;
    auto child = GameObject::Create("Bumper", root->transform());
    child->transform()->SetLocalPosition({2, 0, 0});
    child->AddComponent<BoxCollider>();
    auto hitBox = child->GetComponent<BoxCollider>();
    EXPECT_EQ(hitBox->attachedRigidbody().get(), body.get());
    body->SetVelocity({0, 0, 1});
    StepFrames(50, 0.02f);
    EXPECT_NEAR(child->transform()->position().z, 1.0f, 1e-3f);
    RaycastHit hit;
    // The bumper is now at (2, 5, 1). A shape left behind at z 0 would end at z 0.5 and the ray
    // would miss it.
    ASSERT_TRUE(Physics::Raycast(Ray({2, 20, 1}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.collider.get(), hitBox.get());
    // Without the body the collider stands on its own again.
    body->SetEnabled(false);
    EXPECT_FALSE(hitBox->attachedRigidbody());
    // No step runs after the body is disabled, so the collider must already be back in the world
    // at the place the body had carried it to.
    ASSERT_TRUE(Physics::Raycast(Ray({2, 20, 1}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.collider.get(), hitBox.get());
}

}  // namespace
}  // namespace engine
