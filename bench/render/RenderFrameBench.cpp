// One frame drawn offscreen at the phone's 720 x 1280: a screen of 2,000 UI
// objects and a scene of 500 lit meshes, each beside the empty frame (clear
// and read-back of nothing) measured in the same run, and beside its "Bare" row: the GL calls
// of one of its frames, kept and run again straight on the drawing thread with no engine (the
// same batches, the rasterizer's own cost). "engine_over_bare" is the engine's frame over it. The GL work is waited
// for (Renderer::Finish), so the time is the whole frame on the software rasterizer; the CPU
// figure is the caller's thread, and "gl_thread_ms" what the drawing thread spent per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/MeshFilter.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"

namespace {

using namespace engine;

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

struct World {
    Engine engine;
    std::unique_ptr<Render::Renderer> renderer;
    World() {
        UI::UIRuntime::ResetForTests();
        Screen::SetResolution(kWidth, kHeight);
        renderer = Render::Renderer::CreateOffscreen(kWidth, kHeight);
    }
    ~World() { UI::UIRuntime::ResetForTests(); }
};

// One engine step and one frame drawn and waited for, so the timed frames find the world built;
// false (the row skipped) without an EGL device.
bool FirstFrame(benchmark::State& state, World& world) {
    if (!world.renderer) {
        state.SkipWithError("no EGL device");
        return false;
    }
    world.engine.Step(1.0f / 60);
    world.renderer->DrawFrame();
    world.renderer->Finish();
    return true;
}

void Run(benchmark::State& state, World& world) {
    if (!FirstFrame(state, world)) return;
    const double glStart = world.renderer->drawingThreadMs();
    for (auto _ : state) {
        world.renderer->DrawFrame();
        world.renderer->Finish();
    }
    state.counters["gl_thread_ms"] =
        (world.renderer->drawingThreadMs() - glStart) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["draw_calls"] = world.renderer->stats().drawCalls;
    state.counters["ui_graphics"] = world.renderer->stats().uiGraphics;
    state.counters["scene_objects"] = world.renderer->stats().sceneObjects;
}

// Milliseconds of one frame drawn by `frame` and waited for.
template <class Frame>
double FrameMs(World& world, Frame frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    world.renderer->Finish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The frame's GL calls replayed with no engine; beside them, measured in the same run in turns
// with them, the engine drawing the frame, and the ratio of the two medians.
void RunBare(benchmark::State& state, World& world) {
    if (!FirstFrame(state, world)) return;
    // A steady frame: its buffers and textures are uploaded already.
    world.renderer->DrawFrame();
    world.renderer->Finish();
    if (!world.renderer->RecordFrame()) {
        state.SkipWithError("the frame could not be recorded");
        return;
    }
    world.renderer->Finish();
    const double glStart = world.renderer->drawingThreadMs();
    for (auto _ : state) {
        world.renderer->ReplayFrame();
        world.renderer->Finish();
    }
    const auto iterations = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["gl_thread_ms"] = (world.renderer->drawingThreadMs() - glStart) / iterations;
    // Engine and bare frames taken in turns, so a busy machine slows both alike; the medians.
    constexpr int kPairs = 60;
    std::vector<double> engine, bare;
    for (int i = 0; i < kPairs; ++i) {
        engine.push_back(FrameMs(world, [&] { world.renderer->DrawFrame(); }));
        bare.push_back(FrameMs(world, [&] { world.renderer->ReplayFrame(); }));
    }
    const double engineMs = Median(engine);
    const double bareMs = Median(bare);
    state.counters["engine_ms"] = engineMs;
    state.counters["bare_ms"] = bareMs;
    state.counters["engine_over_bare"] = bareMs > 0 ? engineMs / bareMs : 0;
}

void BM_EmptyFrame(benchmark::State& state) {
    World world;
    Run(state, world);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

// 2,000 UI objects on one canvas: 1,800 coloured images of 40 x 40 and 200 labels.
void Build2000Objects() {
    auto canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<UI::Canvas>();
    for (int i = 0; i < 2000; ++i) {
        auto go = GameObject::CreateUI("Item" + std::to_string(i), canvas->transform());
        auto rt = go->transform().As<RectTransform>();
        rt->SetAnchorMin(Vector2(0, 0));
        rt->SetAnchorMax(Vector2(0, 0));
        rt->SetAnchoredPosition(Vector2(static_cast<float>((i * 37) % kWidth), static_cast<float>((i * 53) % kHeight)));
        if (i % 10 == 9) {
            rt->SetSizeDelta(Vector2(160, 40));
            auto text = go->AddComponent<UI::Text>();
            text->fontSize = 24;
            text->SetText("金币 " + std::to_string(i));
        } else {
            rt->SetSizeDelta(Vector2(40, 40));
            go->AddComponent<UI::Image>()->SetColor(Color((i % 7) / 7.0f, (i % 5) / 5.0f, (i % 3) / 3.0f, 1));
        }
    }
}

void BM_Ui2000Objects(benchmark::State& state) {
    World world;
    Build2000Objects();
    Run(state, world);
}
BENCHMARK(BM_Ui2000Objects)->Unit(benchmark::kMillisecond);

void BM_Ui2000ObjectsBare(benchmark::State& state) {
    World world;
    Build2000Objects();
    RunBare(state, world);
}
BENCHMARK(BM_Ui2000ObjectsBare)->Unit(benchmark::kMillisecond);

// 500 lit meshes (cubes and spheres) before one camera, with a directional light.
void Build500Meshes() {
    auto camGo = GameObject::Create("Camera");
    camGo->transform()->SetPosition(Vector3(0, 0, -30));
    camGo->AddComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
    auto sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles(Vector3(50, -30, 0));
    sun->AddComponent<Light>()->type = LightType::Directional;
    auto material = Material::Create("Standard");
    material->SetColor("_Color", Color(0.9f, 0.6f, 0.2f, 1));
    auto cube = Mesh::CreatePrimitive(PrimitiveType::Cube);
    auto sphere = Mesh::CreatePrimitive(PrimitiveType::Sphere);
    for (int i = 0; i < 500; ++i) {
        auto go = GameObject::Create("Mesh" + std::to_string(i));
        go->transform()->SetPosition(Vector3(static_cast<float>(i % 25) - 12.0f, static_cast<float>(i / 25) - 10.0f,
                                             static_cast<float>(i % 7)));
        go->transform()->SetEulerAngles(Vector3(static_cast<float>(i * 13 % 90), static_cast<float>(i * 29 % 360), 0));
        go->AddComponent<MeshFilter>()->sharedMesh = i % 2 ? cube : sphere;
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    }
}

void BM_Lit500Meshes(benchmark::State& state) {
    World world;
    Build500Meshes();
    Run(state, world);
}
BENCHMARK(BM_Lit500Meshes)->Unit(benchmark::kMillisecond);

void BM_Lit500MeshesBare(benchmark::State& state) {
    World world;
    Build500Meshes();
    RunBare(state, world);
}
BENCHMARK(BM_Lit500MeshesBare)->Unit(benchmark::kMillisecond);

}  // namespace
