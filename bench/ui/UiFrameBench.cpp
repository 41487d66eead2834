/*
 * Times whole engine frames and single raycasts on a crowded UI screen, with an empty frame as the
 * baseline. Each UI benchmark creates an Engine first and then a Screen, which fills it with
 * objects and tweens, and runs one untimed frame before measuring. The order of these two locals
 * matters: the screen needs a running engine to build in, and since locals are destroyed in
 * reverse, it lets go of its references before the engine ends.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Counts panels and cells together, but not the canvas or the event system: 50 panels with 39
// cells each make 50 + 1,950 = 2,000.
constexpr int kObjects = 2000;
constexpr int kTweens = 500;

// A screen of 50 panels, each with 39 image or text cells; one tween per fourth cell.
struct Screen {
    Ref<GameObject> canvas;
    std::vector<Ref<GameObject>> cells;

    Screen() {
        Log::SetStderrEnabled(false);
        GameObject::Create("EventSystem")->AddComponent<UI::EventSystem>();
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<UI::Canvas>();
        canvas->AddComponent<UI::GraphicRaycaster>();
        int made = 0;
        for (int p = 0; made < kObjects; ++p) {
            auto panel = GameObject::CreateUI("Panel" + std::to_string(p), canvas->transform());
            ++made;
            auto prt = panel->transform().As<RectTransform>();
            prt->SetAnchorMin(Vector2(0, 0));
            prt->SetAnchorMax(Vector2(0, 0));
            prt->SetSizeDelta(Vector2(1000, 36));
            // Panels are 36 high and placed 38 apart, so neighbours do not overlap: panel 0 is at
            // y 20, panel 25 at 970 and panel 49 at 1882.
            prt->SetAnchoredPosition(Vector2(540, 20 + 38.0f * p));
            // made is shared with the outer loop, so both stop together at 2,000 objects even if
            // the count no longer divides evenly into panels.
            for (int c = 0; c < 39 && made < kObjects; ++c, ++made) {
                auto cell = GameObject::CreateUI("Cell" + std::to_string(c), panel->transform());
                auto rt = cell->transform().As<RectTransform>();
                rt->SetSizeDelta(Vector2(24, 30));
                // Cells 24 wide at steps of 25 leave a gap of 1; the offsets run from -480 for
                // cell 0 to 470 for cell 38.
                rt->SetAnchoredPosition(Vector2(-480 + 25.0f * c, 0));
                // Even cells become images with buttons and odd ones texts, which gives 20 buttons
                // and 19 texts per panel.
                if (c % 2 == 0) {
                    cell->AddComponent<UI::Image>();
                    cell->AddComponent<UI::Button>();
                } else {
                    cell->AddComponent<UI::Text>()->SetText("x" + std::to_string(c));
                }
                cells.push_back(cell);
            }
        }
        // The tweened cells are 0, 3, 6 and so on up to 1497, which stays below the 1,950 cells
        // made. Raising kTweens above 650 would run past the end of cells.
        for (int i = 0; i < kTweens; ++i) {
            Tween::Scale(cells[i * 3]->transform(), Vector3(1.2f, 1.2f, 1), 2.0f)
                .SetLoops(-1, LoopType::Yoyo);
        }
    }
};

void BM_UiFrameWith2000ObjectsAnd500Tweens(benchmark::State& state) {
    Engine engine;
    Screen screen;
    engine.Step(1.0f / 60);
    for (auto _ : state) engine.Step(1.0f / 60);
    // Read after the loop, so the report shows how many tweens were still active when timing
    // ended.
    state.counters["tweens"] = static_cast<double>(Tween::ActiveCount());
}
BENCHMARK(BM_UiFrameWith2000ObjectsAnd500Tweens)->Unit(benchmark::kMicrosecond);

void BM_RaycastOneClick(benchmark::State& state) {
    Engine engine;
    Screen screen;
    engine.Step(1.0f / 60);
    std::vector<UI::RaycastResult> hits;
    // A button (an even cell) in the middle of the screen.
    Vector2 point = UI::RectTransformUtility::ScreenCenter(*screen.cells[999]->transform().As<RectTransform>());
    for (auto _ : state) {
        hits.clear();
        UI::EventSystem::current()->RaycastAll(point, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_RaycastOneClick)->Unit(benchmark::kMicrosecond);

// The first click after something moved: the kept drawing order is collected again.
void BM_RaycastFirstClickAfterAMove(benchmark::State& state) {
    Engine engine;
    Screen screen;
    engine.Step(1.0f / 60);
    std::vector<UI::RaycastResult> hits;
    // Index 999 is 25 × 39 + 24, so this is cell 24 of panel 25: an even cell, hence a button.
    Vector2 point = UI::RectTransformUtility::ScreenCenter(*screen.cells[999]->transform().As<RectTransform>());
    // Cell 5 sits in panel 0, far from the point being tested, and has no tween, so this loop is
    // the one that moves it.
    auto moved = screen.cells[5]->transform().As<RectTransform>();
    float x = 0;
    for (auto _ : state) {
        // x grows a little each round, so the position set differs from the previous one and the
        // cast follows a real change.
        moved->SetAnchoredPosition(Vector2(x += 0.001f, 0));
        hits.clear();
        UI::EventSystem::current()->RaycastAll(point, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_RaycastFirstClickAfterAMove)->Unit(benchmark::kMicrosecond);

// The same frame without the UI, as the floor.
void BM_EmptyFrame(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) engine.Step(1.0f / 60);
}
BENCHMARK(BM_EmptyFrame);

}  // namespace
