// One screen-point pick through the main camera among 1,000 box colliders
// (a 40 x 25 board of tiles, as the tile game has), beside the bare Bullet ray
// test over the same boxes: the ceiling.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Screen.h"

using namespace engine;

namespace {

constexpr int kColumns = 40, kRows = 25;

// Fills the board row by row, one unit apart. Tile 0 is at (-20, 0, -12), tile 500 at the origin
// and tile 999 at (19, 0, 12).
Vector3 TilePosition(int i) { return Vector3(static_cast<float>(i % kColumns) - 20, 0, static_cast<float>(i / kColumns) - 12); }

// The camera looks straight at the origin, so the ray through the screen's centre meets the top of
// tile 500, at about z = -0.17, well inside its half width of 0.45.
void ScreenPointPick(benchmark::State& state) {
    Engine eng(EngineOptions{.dataRoot = {}, .seed = 1u, .headless = true});
    Screen::SetResolution(1080, 1920);
    auto camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 30, -20});
    camGo->transform()->LookAt({0, 0, 0});
    auto cam = camGo->AddComponent<Camera>();
    for (int i = 0; i < kColumns * kRows; ++i) {
        auto go = GameObject::Create("Tile");
        go->transform()->SetPosition(TilePosition(i));
        // Edges of 0.9 on a pitch of 1 leave a gap of 0.1 between neighbours.
        go->AddComponent<BoxCollider>()->size = Vector3(0.9f, 0.5f, 0.9f);
    }
    // Half of 1080 x 1920, the screen's centre; it has to follow the resolution set above.
    Vector3 screen(540, 960, 0);
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        hits += Physics::Raycast(cam->ScreenPointToRay(screen), hit) ? 1 : 0;
        benchmark::DoNotOptimize(hit.distance);
    }
    // Reports 1 if at least one pick hit, so a run that measured only misses shows up as 0.
    state.counters["hit"] = hits > 0 ? 1 : 0;
}

// The same pick when code moved one tile since the last query: the world is brought up to date first.
void ScreenPointPickAfterAMove(benchmark::State& state) {
    Engine eng(EngineOptions{.dataRoot = {}, .seed = 1u, .headless = true});
    Screen::SetResolution(1080, 1920);
    auto camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 30, -20});
    camGo->transform()->LookAt({0, 0, 0});
    auto cam = camGo->AddComponent<Camera>();
    Ref<GameObject> moved;
    for (int i = 0; i < kColumns * kRows; ++i) {
        auto go = GameObject::Create("Tile");
        go->transform()->SetPosition(TilePosition(i));
        go->AddComponent<BoxCollider>()->size = Vector3(0.9f, 0.5f, 0.9f);
        // Tile 0 is a corner of the board, far from the ray, so moving it costs an update but does
        // not change what the pick finds.
        if (i == 0) moved = go;
    }
    Vector3 screen(540, 960, 0);
    float y = 0.0f;
    for (auto _ : state) {
        // Alternates between 0.01 and 0, so each iteration really changes the position while the
        // tile never drifts.
        y = y == 0.0f ? 0.01f : 0.0f;
        moved->transform()->SetPosition(TilePosition(0) + Vector3(0, y, 0));
        RaycastHit hit;
        benchmark::DoNotOptimize(Physics::Raycast(cam->ScreenPointToRay(screen), hit));
    }
}

// A plain collision world is enough here: rays need shapes and a broadphase, but no solver or
// dynamics.
void BareBulletRay(benchmark::State& state) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &config);
    // Half extents of the 0.9 x 0.5 x 0.9 tiles. One shape serves every object, as they differ
    // only in their transforms.
    btBoxShape box(btVector3(0.45f, 0.25f, 0.45f));
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    for (int i = 0; i < kColumns * kRows; ++i) {
        auto obj = std::make_unique<btCollisionObject>();
        obj->setCollisionShape(&box);
        Vector3 p = TilePosition(i);
        obj->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        world.addCollisionObject(obj.get());
        objects.push_back(std::move(obj));
    }
    // Brings the bounds that the ray test walks up to date once; nothing moves afterwards, so the
    // loop times the ray test alone.
    world.updateAabbs();
    // The same ray as the camera's through the screen centre: from the eye towards the origin.
    btVector3 from(0, 30, -20), to = from + (btVector3(0, 0, 0) - from).normalized() * 1.0e5f;
    int hits = 0;
    for (auto _ : state) {
        // A fresh callback for each ray, because it keeps the closest fraction found so far and a
        // reused one would cut the next ray short.
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        world.rayTest(from, to, cb);
        hits += cb.hasHit() ? 1 : 0;
        benchmark::DoNotOptimize(cb.m_closestHitFraction);
    }
    state.counters["hit"] = hits > 0 ? 1 : 0;
    // The objects are destroyed before the world, which still holds raw pointers to them, so they
    // are taken out first.
    for (auto& o : objects) world.removeCollisionObject(o.get());
}

}  // namespace

BENCHMARK(ScreenPointPick)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScreenPointPickAfterAMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareBulletRay)->Unit(benchmark::kMicrosecond);
