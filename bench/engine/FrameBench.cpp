/*
 * Measures what an engine step costs with many updating behaviours, many waiting coroutines,
 * objects made and destroyed, and nothing at all. Each benchmark builds its own quiet, seeded
 * engine and drives it in steps of 1/60 second.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

using namespace engine;

namespace {

// Its update is one addition, so the figure is mostly the engine's cost of calling it.
class Spinner : public Behaviour {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += 1.0f; }
};

// Has no Update; it just hosts the coroutines.
class Sleeper : public Behaviour {};

// At 1/60 second a step, one wait spans 216,000 steps, so the timed steps measure waiting rather
// than resuming.
Routine WaitLong() {
    for (;;) co_await WaitForSeconds{3600.0f};
}

EngineOptions Quiet() {
    Log::SetStderrEnabled(false);
    EngineOptions o;
    o.seed = 1;
    return o;
}

void BM_FrameWithActiveBehaviours(benchmark::State& state) {
    Engine engine(Quiet());
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) GameObject::Create("S")->AddComponent<Spinner>();
    // An untimed first step keeps the new behaviours' start-up work out of the figure.
    engine.Step(1.0f / 60);
    for (auto _ : state) engine.Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithActiveBehaviours)->Arg(10000);

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    Engine engine(Quiet());
    const int n = static_cast<int>(state.range(0));
    auto host = GameObject::Create("Host")->AddComponent<Sleeper>();
    for (int i = 0; i < n; ++i) (void)host->StartCoroutine(WaitLong());
    engine.Step(1.0f / 60);
    for (auto _ : state) engine.Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(10000);

void BM_CreateAndDestroyObjects(benchmark::State& state) {
    Engine engine(Quiet());
    const int n = static_cast<int>(state.range(0));
    std::vector<Ref<GameObject>> objects;
    objects.reserve(n);
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            auto go = GameObject::Create("O");
            go->AddComponent<Spinner>();
            objects.push_back(go);
        }
        // Destroy takes effect during the step, so the step belongs inside the timed loop. The
        // refs are dropped after it, and clear keeps the reserved capacity for the next round.
        for (auto& go : objects) Object::Destroy(go);
        engine.Step(1.0f / 60);
        objects.clear();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_CreateAndDestroyObjects)->Arg(10000);

// The empty frame, as the floor the figures above sit on.
void BM_EmptyFrame(benchmark::State& state) {
    Engine engine(Quiet());
    for (auto _ : state) engine.Step(1.0f / 60);
}
BENCHMARK(BM_EmptyFrame);

}  // namespace
