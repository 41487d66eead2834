// One fixed step of the ball game with a full table: N balls (two layers on the table, numbers
// that never merge, so the load stays the same) with their ball views, contact reports and ball
// control's per-frame work. Beside it, the engine's own step with the same bodies and no game
// behaviours, and a bare Bullet world holding the same bodies stepped directly: the ceiling.
// "asleep" counts the balls at rest after the run. A full table reaches into the launch area,
// where the game pushes every ball forward each step ("inLaunchArea" counts them at the end), so
// the game's table never falls asleep while the engine's settles; EngineSameBodiesAwakeStep keeps
// the engine's bodies awake as the game's are. The push also presses the whole table against
// its far wall, which costs the solver more than bodies merely kept awake:
// EngineSameBodiesPushedStep gives the engine's bodies the same push (and the table its
// material), the engine's step under the game's physical load without any game behaviour.
//
// Every row replays the same scene: each repetition builds it anew from the same seed, settles
// it for the same 200 steps and times the same kMeasuredSteps steps after them (a fixed
// iteration count), so repetitions time the same work and end in the same state ("state" is
// the low bits of the world's state hash, equal in every repetition). Run with
//   bench_pemto --benchmark_enable_random_interleaving=true
// so the repetitions of the rows alternate and a change of the machine's load hits them alike.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Skin.h"

using namespace engine;
using Proj_pemto::ConfigMgr;
using Proj_pemto::Ball::BallControl;

namespace {

constexpr float kStep = 0.02f;
// Steps settled before timing, and steps timed, in every repetition.
constexpr int kSettleSteps = 200;
constexpr int kMeasuredSteps = 250;
constexpr int kRepetitions = 7;

// The world's state hash, as a counter: the low 32 bits, which a double holds exactly.
double StateCounter() { return static_cast<double>(Physics::StateHash() & 0xFFFFFFFFull); }

struct Spot {
    Vector3 position;
    int number;
};

// Rows of 8 across the table, two layers, alternating numbers 12 and 13 (radius 1 and 1.12).
std::vector<Spot> Spots(int n) {
    std::vector<Spot> out;
    for (int i = 0; i < n; ++i) {
        int layer = i / 80, k = i % 80;
        float x = -7.875f + 2.25f * static_cast<float>(k % 8);
        float z = -1.0f + 1.9f * static_cast<float>(k / 8) + (layer ? 1.1f : 0.0f);
        out.push_back({{x + (layer ? 1.1f : 0.0f), 1.2f + 2.4f * static_cast<float>(layer), z}, 12 + (i % 2)});
    }
    return out;
}

struct Box {
    Vector3 center, size;
};

std::vector<Box> Boxes() {
    const float w = BallControl::kTableHalfWidth, nz = BallControl::kTableNearZ, fz = BallControl::kTableFarZ;
    const float len = fz - nz, mid = (fz + nz) / 2;
    return {{{0, -0.5f, mid}, {2 * w + 2, 1, len}},
            {{-w - 0.5f, 3, mid}, {1, 6, len}},
            {{w + 0.5f, 3, mid}, {1, 6, len}},
            {{0, 3, fz + 0.5f}, {2 * w + 2, 6, 1}}};
}

bool LoadTables() {
    ConfigMgr::Reset();
    return ConfigMgr::Instance().LoadFolder(PLAYBOX_SOURCE_DIR "/assets/Proj_pemto/Data/Config");
}

void GameTableStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine eng(EngineOptions{.dataRoot = {}, .seed = 1u, .headless = true});
    if (!LoadTables()) state.SkipWithError("tables");
    Proj_pemto::PlayHost::Reset();
    Proj_pemto::PlayHost::Local()->launchCount = 30;
    BallControl& c = BallControl::I();
    c.OnInit();
    Proj_pemto::LevelControl::I().OnInit();
    Proj_pemto::Skin::SkinControl::I().OnInit();
    Proj_pemto::Ball::BallScene::Build();
    for (int i = 0; i < 10 && !c.activeUpdate; ++i) eng.Step(kStep);
    for (const Spot& s : Spots(n)) {
        auto v = c.GetBall();
        v->Init(s.number, s.position);
        c.tableBalls().push_back(v);
    }
    for (int i = 0; i < kSettleSteps; ++i) eng.Step(kStep);
    for (auto _ : state) eng.Step(kStep);
    state.counters["state"] = StateCounter();
    state.counters["bodies"] = static_cast<double>(c.tableBalls().size());
    int asleep = 0, pushed = 0;
    for (const auto& b : c.tableBalls()) {
        asleep += b->ballRigidbody && b->ballRigidbody->IsSleeping() ? 1 : 0;
        pushed += b->transform()->position().z < b->launchAreaPosZ ? 1 : 0;
    }
    state.counters["asleep"] = asleep;
    // Balls inside the launch area, which the game pushes forward each step.
    state.counters["inLaunchArea"] = pushed;
    BallControl::DestroyInstance();
    Proj_pemto::LevelControl::I().OnDispose();
    Proj_pemto::Skin::SkinControl::I().OnDispose();
    Proj_pemto::LevelControl::ResetInstance();
    Proj_pemto::Skin::SkinControl::ResetInstance();
    ConfigMgr::Reset();
}

// How the engine's bodies are kept from sleeping: not at all, woken each step, or pushed out
// of the launch area each step as the game's ball views push theirs (with the game's table
// material), which is the load the game's own step carries.
enum class Peer { Own, Awake, Pushed };

void EngineBodies(benchmark::State& state, Peer peer) {
    const int n = static_cast<int>(state.range(0));
    Engine eng(EngineOptions{.dataRoot = {}, .seed = 1u, .headless = true});
    if (!LoadTables()) state.SkipWithError("tables");
    const auto& s = ConfigMgr::Instance().settingConfig;
    std::vector<Ref<Rigidbody>> bodies;
    auto tableMaterial = PhysicMaterial::Create("PlanePm");
    tableMaterial->dynamicFriction = static_cast<float>(s.planePm_DynamicFIction);
    tableMaterial->staticFriction = static_cast<float>(s.planePm_StaticFIction);
    tableMaterial->bounciness = static_cast<float>(s.planePm_Boundless);
    bool floor = true;
    for (const Box& b : Boxes()) {
        auto go = GameObject::Create("Table");
        go->transform()->SetPosition(b.center);
        auto box = go->AddComponent<BoxCollider>();
        box->size = b.size;
        if (floor && peer == Peer::Pushed) box->sharedMaterial = tableMaterial;
        floor = false;
    }
    for (const Spot& sp : Spots(n)) {
        auto go = GameObject::Create("Ball");
        go->transform()->SetPosition(sp.position);
        float scale = static_cast<float>(ConfigMgr::Instance().dicBallScale.at((sp.number - 1) % 11)->scale);
        go->transform()->SetLocalScale(Vector3(scale, scale, scale));
        go->AddComponent<SphereCollider>()->radius = static_cast<float>(s.ball_R) * 0.5f;
        auto rb = go->AddComponent<Rigidbody>();
        bodies.push_back(rb);
        // The pushed peer has the ball views' masses, as the push's effect depends on them.
        rb->mass = peer == Peer::Pushed && scale > 1 ? 0.075f * scale * scale : 0.1f;
        rb->drag = static_cast<float>(s.ballDrag);
        rb->angularDrag = static_cast<float>(s.ballAngleDrag);
    }
    // The launch area as the ball view has it: up to two ball radii in front of the launcher.
    const float launchAreaZ = BallControl::kLauncherZ + static_cast<float>(s.ball_R);
    const Vector3 push(0, 0, static_cast<float>(s.launchAreaForce));
    auto step = [&] {
        if (peer == Peer::Awake) {
            for (const auto& rb : bodies) rb->WakeUp();
        }
        if (peer == Peer::Pushed) {
            for (const auto& rb : bodies) {
                if (rb->position().z < launchAreaZ) rb->AddForce(push);
            }
        }
        Physics::Simulate(kStep);
    };
    for (int i = 0; i < kSettleSteps; ++i) step();
    for (auto _ : state) step();
    state.counters["state"] = StateCounter();
    state.counters["bodies"] = n;
    int asleep = 0, pushed = 0;
    for (const auto& rb : bodies) {
        asleep += rb->IsSleeping() ? 1 : 0;
        pushed += rb->position().z < launchAreaZ ? 1 : 0;
    }
    state.counters["asleep"] = asleep;
    if (peer == Peer::Pushed) state.counters["inLaunchArea"] = pushed;
    ConfigMgr::Reset();
}

void EngineSameBodiesStep(benchmark::State& state) { EngineBodies(state, Peer::Own); }
void EngineSameBodiesAwakeStep(benchmark::State& state) { EngineBodies(state, Peer::Awake); }
void EngineSameBodiesPushedStep(benchmark::State& state) { EngineBodies(state, Peer::Pushed); }

void BareBulletSameBodiesStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    if (!LoadTables()) state.SkipWithError("tables");
    const auto& s = ConfigMgr::Instance().settingConfig;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -9.81f, 0));
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    for (const Box& b : Boxes()) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f));
        auto obj = std::make_unique<btCollisionObject>();
        obj->setCollisionShape(shapes.back().get());
        obj->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(b.center.x, b.center.y, b.center.z)));
        world.addCollisionObject(obj.get());
        objects.push_back(std::move(obj));
    }
    for (const Spot& sp : Spots(n)) {
        float scale = static_cast<float>(ConfigMgr::Instance().dicBallScale.at((sp.number - 1) % 11)->scale);
        shapes.push_back(std::make_unique<btSphereShape>(static_cast<float>(s.ball_R) * 0.5f * scale));
        btVector3 inertia;
        shapes.back()->calculateLocalInertia(0.1f, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(0.1f, nullptr, shapes.back().get(), inertia);
        auto body = std::make_unique<btRigidBody>(info);
        body->setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(sp.position.x, sp.position.y, sp.position.z)));
        body->setDamping(static_cast<float>(s.ballDrag), static_cast<float>(s.ballAngleDrag));
        world.addRigidBody(body.get());
        objects.push_back(std::move(body));
    }
    for (int i = 0; i < kSettleSteps; ++i) world.stepSimulation(kStep, 0, kStep);
    for (auto _ : state) world.stepSimulation(kStep, 0, kStep);
    state.counters["bodies"] = n;
    for (auto& o : objects) world.removeCollisionObject(o.get());
    ConfigMgr::Reset();
}

}  // namespace

// The same steps in every repetition (see the top of the file). Beside the mean and median, the
// fastest repetition: the one the machine's other load disturbed least.
void Replayed(benchmark::internal::Benchmark* b) {
    b->Arg(100)->Arg(150)->Iterations(kMeasuredSteps)->Repetitions(kRepetitions)->Unit(benchmark::kMicrosecond);
    b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

BENCHMARK(GameTableStep)->Apply(Replayed);
BENCHMARK(EngineSameBodiesStep)->Apply(Replayed);
BENCHMARK(EngineSameBodiesAwakeStep)->Apply(Replayed);
BENCHMARK(EngineSameBodiesPushedStep)->Apply(Replayed);
BENCHMARK(BareBulletSameBodiesStep)->Apply(Replayed);
