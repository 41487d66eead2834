// One frame drawn offscreen at the phone's 720 x 1280: a screen of 2,000 UI
// objects and a scene of 500 lit meshes, each beside the empty frame (clear
// and read-back of nothing) measured in the same run. The GL work is waited
// for (Renderer::Finish), so the time is the whole frame on the software rasterizer; the CPU
// figure is the caller's thread, and "gl_thread_ms" what the drawing thread spent per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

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

void Run(benchmark::State& state, World& world) {
    if (!world.renderer) {
        state.SkipWithError("no EGL device");
        return;
    }
    world.engine.Step(1.0f / 60);
    world.renderer->DrawFrame();
    world.renderer->Finish();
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

void BM_EmptyFrame(benchmark::State& state) {
    World world;
    Run(state, world);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

// 2,000 UI objects on one canvas: 1,800 coloured images of 40 x 40 and 200 labels.
void BM_Ui2000Objects(benchmark::State& state) {
    World world;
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
    Run(state, world);
}
BENCHMARK(BM_Ui2000Objects)->Unit(benchmark::kMillisecond);

// 500 lit meshes (cubes and spheres) before one camera, with a directional light.
void BM_Lit500Meshes(benchmark::State& state) {
    World world;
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
    Run(state, world);
}
BENCHMARK(BM_Lit500Meshes)->Unit(benchmark::kMillisecond);

}  // namespace
