#include "app/AppLoop.h"

#include <iostream>
#include <thread>

#include "app/RegisterGames.h"
#include "app/launch/GameCollectionMain.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "app/launch/GameFrameLoad.h"
#include "app/launch/GameMenuScene.h"
#include "app/loop/FramePacer.h"
#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneComponents.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameConst.h"
#include "framework/launch/GameRootRegistry.h"
#include "native/NativeLayer.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

AppLoop::AppLoop() = default;

AppLoop::~AppLoop() {
    if (engine_ && !finished_) Finish();
}

int AppLoop::Start(const AppOptions& options, FrameTimes frameTimes) {
    options_ = options;
    frameTimes_ = std::move(frameTimes);

    engine::EngineOptions eo;
    eo.dataRoot = options.dataDir.empty() ? engine::Paths::DefaultRoot() : options.dataDir;
    eo.seed = options.seed;
    eo.headless = options.headless;
    engine_ = std::make_unique<engine::Engine>(eo);
    engine::Paths::SetStreamingAssetsPath(options.streamingDir.empty() ? std::string(PLAYBOX_STREAMING_DIR)
                                                                       : options.streamingDir);
    engine::Log::Info("app: data root " + engine::Paths::root());
    engine::Log::Info("app: packaged data " + engine::Paths::streamingAssetsPath());
    // Drawing only with a window or a screenshot to take; headless draws nothing.
    if (options.window || !options.screenshot.empty()) {
        engine::Screen::SetResolution(options.screenWidth, options.screenHeight);
    }
    if (options.window) {
        window_ = engine::Render::GameWindow::Open(options.screenWidth, options.screenHeight, "Playbox");
        if (!window_) {
            std::cerr << "app: no window could be opened (see the log above); try --screenshot FILE without a display\n";
            finished_ = true;
            return 1;
        }
    } else if (!options.screenshot.empty()) {
        offscreen_ = engine::Render::Renderer::CreateOffscreen(options.screenWidth, options.screenHeight);
        if (!offscreen_) {
            std::cerr << "app: no offscreen drawing device (see the log above)\n";
            finished_ = true;
            return 1;
        }
    }
    // Sound: the window plays through the machine's speakers (SDL's dummy output without any);
    // a headless run has no one to hear it and opens nothing.
    if (options.window) engine::AudioDevice::Open(engine::AudioDevice::Output::Speakers);
    // The phone's native layer is played by the stand-in, with settings from the data folder.
    native::NativeLayer::Install();

    counted_ = options.frames.has_value();
    // Scene, physics and animation components, so views and scenes can name them.
    engine::RegisterSceneComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterAnimComponents();
    GameFrame::GameFrameLoad::RegisterScene();
    GameFrame::GameMenuScene::RegisterScene();
    app::RegisterGames();
    // Every game the app carries has its root built in; one without would be a broken build.
    GameFrame::GameRootRegistry::RegisterScene([](engine::Scene&) {
        engine::Log::Error("app: no root is built for the game " + GameFrame::AppSetting::MineGameName());
    });
    const std::string game = options.game;
    // The launcher scene, with the scene-object fields the options set.
    engine::SceneManager::RegisterScene("GameCollection", [game](engine::Scene&) {
        auto go = engine::GameObject::Create("GameCollection");
        auto launcher = go->AddComponent<GameCollection::Main>();
        launcher->JumpChoiseGame = !game.empty();
        launcher->DefaultGame = game;
        launcher->DefaultGameWins = !game.empty();
        // The languages every game of the app ships texts for; the device's language picks one.
        launcher->langLibrary = GameCollection::Main::AppLanguages;
        // A game asked for at start only skips the menu: the app still carries it, and the
        // game's way back to the menu opens it.
        if (!game.empty()) GameFrame::GameFrameEntry::SetGameMenuSceneName(launcher->ChoiseGameScene);
    });
    engine::SceneManager::LoadScene("GameCollection");

    // Headless with no frame count there is no player to wait for: stop once the first
    // screen that waits for one (the menu or a game's root) has had a few frames.
    idleFrom_ = -1;
    if (options.headless && !counted_) {
        sceneLoaded_ = engine::SceneManager::AddSceneLoaded([this](engine::Scene& scene, engine::LoadSceneMode) {
            if (idleFrom_ < 0 &&
                (scene.name() == "SampleScene" || scene.name() == GameFrame::GameConst::MineGameMainScene)) {
                idleFrom_ = engine_->clock().frameCount;
            }
        });
    }

    // Frame times that are not waited for run ahead of the machine's clock: the wall clock then
    // moves with them, from now, so timers on the clock keep time with the frames.
    if (frameTimes_) engine::Time::SetWallClock(engine::Time::NowTicks());

    displayFrame_ = window_ ? 1.0 / static_cast<double>(window_->refreshRate()) : 1.0 / 60.0;
    // Real time drives an uncounted run, paced at the frame rate the game asks for.
    const auto started = Clock::now();
    pacer_ = std::make_unique<FramePacer>(
        [started] { return std::chrono::duration<double>(Clock::now() - started).count(); },
        [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }, displayFrame_);
    frame_ = 0;
    return 0;
}

bool AppLoop::RunFrame() {
    if (!engine_ || finished_ || engine_->quitRequested()) return false;
    if (counted_ && frame_ >= *options_.frames) return false;
    if (idleFrom_ >= 0 && engine_->clock().frameCount >= idleFrom_ + 3) return false;
    float dt = static_cast<float>(displayFrame_);
    if (frameTimes_) {
        dt = frameTimes_();
    } else if (!counted_) {
        dt = pacer_->NextFrame();
    }
    if (window_ && !window_->PumpEvents()) return false;
    lastDt_ = dt;
    engine_->Step(dt);
    if (window_) window_->DrawAndPresent();
    ++frame_;
    return true;
}

int AppLoop::Finish() {
    if (!engine_ || finished_) return 0;
    finished_ = true;
    if (sceneLoaded_ >= 0) engine::SceneManager::RemoveSceneLoaded(sceneLoaded_);
    sceneLoaded_ = -1;
    int code = 0;
    if (!options_.screenshot.empty()) {
        engine::Render::Renderer& renderer = window_ ? window_->renderer() : *offscreen_;
        if (!window_) renderer.DrawFrame();
        if (renderer.ReadPixels().SavePng(options_.screenshot)) {
            engine::Log::Info("app: screenshot written to " + options_.screenshot);
        } else {
            code = 1;
        }
    }
    engine_->Quit();
    engine::AudioDevice::Close();
    engine::Log::Info("app: stopped after " + std::to_string(frame_) + " frames");
    return code;
}

}  // namespace app
