// One physics step with N spheres in a closed box: half resting on the floor,
// half flying without gravity and bouncing off the walls (so the load stays
// the same however long the benchmark runs). The engine's step (sync,
// Bullet, write-back, contact reports) beside a bare Bullet world holding the
// same bodies, stepped directly: the ceiling.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;
constexpr float kHalf = 8.0f;  // the box spans -8..8 on x and z, 0..16 on y
constexpr float kRadius = 0.25f;

// Start state of one sphere. Both benchmarks build from the same list, so they simulate the same
// bodies.
struct Body {
    Vector3 position;
    Vector3 velocity;
    bool flying;
};

// Size holds full edge lengths; Bullet's box shape wants half of them, so the bare version
// multiplies by 0.5.
struct Wall {
    Vector3 center, size;
};

// Six slabs of thickness 1 placed just outside the box so that their inner faces enclose it. The
// floor is centred at y = -0.5 and its top lies at 0; the ceiling is centred at 16.5 and its
// underside lies at 16.
std::vector<Wall> Walls() {
    const float t = 1.0f, h = 2 * kHalf;
    return {{{0, -t / 2, 0}, {h, t, h}},           {{0, h + t / 2, 0}, {h, t, h}},
            {{-kHalf - t / 2, kHalf, 0}, {t, h, h}}, {{kHalf + t / 2, kHalf, 0}, {t, h, h}},
            {{0, kHalf, -kHalf - t / 2}, {h, h, t}}, {{0, kHalf, kHalf + t / 2}, {h, h, t}}};
}

// Resting spheres in a grid on the floor, flying ones spread above them.
std::vector<Body> Bodies(int n) {
    // Reseeding on every call makes the list depend on n alone, so both benchmarks get identical
    // positions and velocities.
    Random::InitState(7);
    std::vector<Body> out;
    int resting = n / 2;
    // The smallest square grid that holds the resting spheres. For n = 100 there are 50, so side
    // is 8 and the spacing is min(16 / 8, 1) = 1, twice the sphere's diameter, and neighbours
    // start apart.
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(resting))));
    float spacing = std::min(2 * kHalf / side, 1.0f);
    for (int i = 0; i < resting; ++i) {
        float x = -kHalf + spacing * (0.5f + i % side), z = -kHalf + spacing * (0.5f + i / side);
        // A centre one radius above y = 0 makes the sphere just touch the floor, with no drop to
        // settle.
        out.push_back({{x, kRadius, z}, {0, 0, 0}, false});
    }
    for (int i = resting; i < n; ++i) {
        // Starts at least 1 unit from every wall and at y = 4 or higher, clear of the resting
        // layer, whose tops are at 0.5.
        Vector3 p(Random::Range(-kHalf + 1, kHalf - 1), Random::Range(4.0f, 2 * kHalf - 1),
                  Random::Range(-kHalf + 1, kHalf - 1));
        Vector3 v(Random::Range(-5.0f, 5.0f), Random::Range(-5.0f, 5.0f), Random::Range(-5.0f, 5.0f));
        out.push_back({p, v, true});
    }
    return out;
}

void EngineStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine eng(EngineOptions{.dataRoot = {}, .seed = 1u, .headless = true});
    auto wallMaterial = PhysicMaterial::Create("Wall");
    wallMaterial->bounciness = 1.0f;
    // Maximum lets the wall's bounciness of 1 win over the other collider's value.
    wallMaterial->bounceCombine = PhysicMaterialCombine::Maximum;
    for (const Wall& w : Walls()) {
        auto go = GameObject::Create("Wall");
        go->transform()->SetPosition(w.center);
        auto box = go->AddComponent<BoxCollider>();
        box->size = w.size;
        box->sharedMaterial = wallMaterial;
    }
    auto flyMaterial = PhysicMaterial::Create("Fly");
    flyMaterial->bounciness = 1.0f;
    flyMaterial->bounceCombine = PhysicMaterialCombine::Maximum;
    flyMaterial->dynamicFriction = 0.0f;
    // Minimum makes the flying sphere's zero friction win over the wall's, so a bounce takes no
    // speed along the wall and adds no spin.
    flyMaterial->frictionCombine = PhysicMaterialCombine::Minimum;
    for (const Body& b : Bodies(n)) {
        auto go = GameObject::Create("Ball");
        go->transform()->SetPosition(b.position);
        auto sphere = go->AddComponent<SphereCollider>();
        sphere->radius = kRadius;
        auto rb = go->AddComponent<Rigidbody>();
        if (b.flying) {
            sphere->sharedMaterial = flyMaterial;
            rb->useGravity = false;
            rb->angularDrag = 0.0f;
            rb->SetVelocity(b.velocity);
        }
    }
    // 20 untimed steps, 0.4 s of simulated time, let the first contacts form before measuring.
    for (int i = 0; i < 20; ++i) Physics::Simulate(kStep);
    for (auto _ : state) Physics::Simulate(kStep);
    state.counters["bodies"] = n;
}

void BareBulletStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -9.81f, 0));
    // Contacts closing more slowly than this get no restitution in Bullet, so slow touches do not
    // bounce.
    world.getSolverInfo().m_restitutionVelocityThreshold = 2.0f;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    for (const Wall& w : Walls()) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(w.size.x, w.size.y, w.size.z) * 0.5f));
        auto obj = std::make_unique<btCollisionObject>();
        obj->setCollisionShape(shapes.back().get());
        obj->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(w.center.x, w.center.y, w.center.z)));
        // Bullet multiplies the two bodies' friction and restitution. A wall value of 1 therefore
        // leaves the sphere's own in force: friction 0.6 for resting ones and 0 for flying ones.
        obj->setFriction(1.0f);
        obj->setRestitution(1.0f);
        world.addCollisionObject(obj.get());
        objects.push_back(std::move(obj));
    }
    btSphereShape sphere(kRadius);
    // Bullet scales velocity by (1 - damping)^dt each step. Solving for a drag of 0.05 applied as
    // 1 / (1 + drag * dt) gives a factor of 1 / 1.001 per step and a damping of about 0.0488. The
    // value is tied to kStep.
    const float angularDamping = 1.0f - std::pow(1.0f / (1.0f + 0.05f * kStep), 1.0f / kStep);
    for (const Body& b : Bodies(n)) {
        btVector3 inertia;
        sphere.calculateLocalInertia(1.0f, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &sphere, inertia);
        auto body = std::make_unique<btRigidBody>(info);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(b.position.x, b.position.y, b.position.z)));
        body->setSleepingThresholds(0.1f, 0.1f);
        // Adding the body gives it the world's gravity, so the zero gravity for flying spheres has
        // to be set after this call.
        world.addRigidBody(body.get());
        if (b.flying) {
            body->setGravity(btVector3(0, 0, 0));
            // Keeps a later change of the world's gravity from overwriting the zero set above.
            body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body->setFriction(0.0f);
            body->setRestitution(1.0f);
            body->setLinearVelocity(btVector3(b.velocity.x, b.velocity.y, b.velocity.z));
        } else {
            body->setFriction(0.6f);
            body->setDamping(0.0f, angularDamping);
        }
        objects.push_back(std::move(body));
    }
    // With zero substeps allowed, Bullet advances by exactly the time passed in, so each call is
    // one step of kStep without accumulation or interpolation.
    for (int i = 0; i < 20; ++i) world.stepSimulation(kStep, 0, kStep);
    for (auto _ : state) world.stepSimulation(kStep, 0, kStep);
    state.counters["bodies"] = n;
    // The objects vector is destroyed before the world, as it was declared later, so the world
    // must let go of its raw pointers first.
    for (auto& o : objects) world.removeCollisionObject(o.get());
}

}  // namespace

// Half of each count rests and half flies: 50 and 50, then 250 and 250.
BENCHMARK(EngineStep)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareBulletStep)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
