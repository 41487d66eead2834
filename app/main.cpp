#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "app/AppOptions.h"
#include "app/RegisterGames.h"
#include "app/loop/FramePacer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/anim/AnimComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/scene/SceneComponents.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/core/GameConst.h"
#include "app/launch/GameCollectionMain.h"
#include "app/launch/GameFrameLoad.h"
#include "app/launch/GameMenuScene.h"
#include "framework/launch/GameRootRegistry.h"
#include "native/NativeLayer.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

// Stands in for a scene whose content is not built yet (a game's root): it logs that
// the scene was reached and, without a frame count, ends the app.
class PlaceholderScene : public engine::Behaviour {
public:
    bool quitWhenReached = true;

protected:
    void Update() override {
        if (quitWhenReached) engine::Engine::Current()->Quit();
    }
};

// The game scene of a game whose root is not built into the app.
void PlaceholderRoot(const std::string& name, bool quitWhenReached) {
    engine::Log::Info("app: scene " + name + " reached (its content is not built yet)");
    auto go = engine::GameObject::Create(name);
    go->AddComponent<PlaceholderScene>()->quitWhenReached = quitWhenReached;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseOptions(args, error);
    if (!options) {
        std::cerr << "app: " << error << "\n" << app::UsageText();
        return 2;
    }
    if (options->showHelp) {
        std::cout << app::UsageText();
        return 0;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    engine::EngineOptions eo;
    eo.dataRoot = options->dataDir.empty() ? engine::Paths::DefaultRoot() : options->dataDir;
    eo.seed = options->seed;
    eo.headless = options->headless;
    engine::Engine engine(eo);
    engine::Paths::SetStreamingAssetsPath(options->streamingDir.empty() ? std::string(PLAYBOX_STREAMING_DIR)
                                                                        : options->streamingDir);
    engine::Log::Info("app: data root " + engine::Paths::root());
    engine::Log::Info("app: packaged data " + engine::Paths::streamingAssetsPath());
    // Drawing only with a window or a screenshot to take; headless draws nothing.
    std::unique_ptr<engine::Render::GameWindow> window;
    std::unique_ptr<engine::Render::Renderer> offscreen;
    if (options->window || !options->screenshot.empty()) {
        engine::Screen::SetResolution(options->screenWidth, options->screenHeight);
    }
    if (options->window) {
        window = engine::Render::GameWindow::Open(options->screenWidth, options->screenHeight, "Playbox");
        if (!window) {
            std::cerr << "app: no window could be opened (see the log above); try --screenshot FILE without a display\n";
            return 1;
        }
    } else if (!options->screenshot.empty()) {
        offscreen = engine::Render::Renderer::CreateOffscreen(options->screenWidth, options->screenHeight);
        if (!offscreen) {
            std::cerr << "app: no offscreen drawing device (see the log above)\n";
            return 1;
        }
    }
    // The phone's native layer is played by the stand-in, with settings from the data folder.
    native::NativeLayer::Install();

    const bool counted = options->frames.has_value();
    // Scene, physics and animation components, so views and scenes can name them.
    engine::RegisterSceneComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterAnimComponents();
    GameFrame::GameFrameLoad::RegisterScene();
    GameFrame::GameMenuScene::RegisterScene();
    app::RegisterGames();
    GameFrame::GameRootRegistry::RegisterScene([counted](engine::Scene&) {
        PlaceholderRoot(GameFrame::GameConst::MineGameMainScene, !counted);
    });
    const std::string game = options->game;
    // The launcher scene, with the scene-object fields the options set.
    engine::SceneManager::RegisterScene("GameCollection", [game](engine::Scene&) {
        auto go = engine::GameObject::Create("GameCollection");
        auto launcher = go->AddComponent<GameCollection::Main>();
        launcher->JumpChoiseGame = !game.empty();
        launcher->DefaultGame = game;
        launcher->DefaultGameWins = !game.empty();
        // The languages every game of the app ships texts for; the device's language picks one.
        launcher->langLibrary = GameFrame::LocalELangLibrary::ZH_CN | GameFrame::LocalELangLibrary::ZH_TW |
                                GameFrame::LocalELangLibrary::EN | GameFrame::LocalELangLibrary::JA |
                                GameFrame::LocalELangLibrary::KO;
    });
    engine::SceneManager::LoadScene("GameCollection");

    // Headless with no frame count there is no player to wait for: stop once the first
    // screen that waits for one (the menu or a game's root) has had a few frames.
    int idleFrom = -1;
    if (options->headless && !counted) {
        engine::SceneManager::AddSceneLoaded([&idleFrom, &engine](engine::Scene& scene, engine::LoadSceneMode) {
            if (scene.name() == "SampleScene" || scene.name() == GameFrame::GameConst::MineGameMainScene) {
                idleFrom = engine.clock().frameCount;
            }
        });
    }

    using Clock = std::chrono::steady_clock;
    const double displayFrame = window ? 1.0 / static_cast<double>(window->refreshRate()) : 1.0 / 60.0;
    // Real time drives an uncounted run, paced at the frame rate the game asks for.
    const auto started = Clock::now();
    app::FramePacer pacer([started] { return std::chrono::duration<double>(Clock::now() - started).count(); },
                          [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); },
                          displayFrame);
    int frame = 0;
    while (!engine.quitRequested() && !g_stop) {
        if (counted && frame >= *options->frames) break;
        if (idleFrom >= 0 && engine.clock().frameCount >= idleFrom + 3) break;
        float dt = static_cast<float>(displayFrame);
        if (!counted) dt = pacer.NextFrame();
        if (window && !window->PumpEvents()) break;
        engine.Step(dt);
        if (window) window->DrawAndPresent();
        ++frame;
    }
    if (!options->screenshot.empty()) {
        engine::Render::Renderer& renderer = window ? window->renderer() : *offscreen;
        if (!window) renderer.DrawFrame();
        if (!renderer.ReadPixels().SavePng(options->screenshot)) return 1;
        engine::Log::Info("app: screenshot written to " + options->screenshot);
    }
    engine.Quit();
    engine::Log::Info("app: stopped after " + std::to_string(frame) + " frames");
    return 0;
}
