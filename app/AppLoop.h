#pragma once
// AppLoop: the app's run, from its options to its last frame: the engine, the window or the
// offscreen device, the native stand-in, the scenes, the launcher, and one frame at a time of
// events, engine step and drawing. The program runs it to its end; a test runs the same loop
// frame by frame, pushing its input into the window's event queue between frames.
//
//   app::AppLoop loop;
//   if (int code = loop.Start(options); code != 0) return code;
//   while (loop.RunFrame()) {}
//   return loop.Finish();
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"

namespace engine {
class Engine;
namespace Render {
class GameWindow;
class Renderer;
}  // namespace Render
}  // namespace engine

namespace app {

class FramePacer;

class AppLoop {
public:
    // Where the time of each frame comes from: empty for the pacer's real clock (or the display's
    // frame in a counted run); otherwise the seconds of the next frame, handed to the engine as
    // they come and never waited for, with the wall clock moving by them from the start.
    using FrameTimes = std::function<float()>;

    AppLoop();
    ~AppLoop();
    AppLoop(const AppLoop&) = delete;
    AppLoop& operator=(const AppLoop&) = delete;

    // Sets up everything the options ask for and loads the launcher. 0 when the loop may run,
    // else the program's exit code (the reason is written to stderr and the log).
    int Start(const AppOptions& options, FrameTimes frameTimes = {});
    // One frame: the window's events, the engine's step, the drawing. False once the run is over
    // (the app quit, the window closed, the frame count reached, a headless run idle); the frame
    // is then not run.
    bool RunFrame();
    // Writes the screenshot the options ask for and stops the engine; the program's exit code.
    int Finish();

    engine::Engine& engine() { return *engine_; }
    // The window, or null in a run without one.
    engine::Render::GameWindow* window() { return window_.get(); }
    // Frames run so far.
    int frames() const { return frame_; }
    // The seconds of the last frame handed to the engine.
    float lastFrameTime() const { return lastDt_; }

private:
    AppOptions options_;
    FrameTimes frameTimes_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Render::GameWindow> window_;
    std::unique_ptr<engine::Render::Renderer> offscreen_;
    std::unique_ptr<FramePacer> pacer_;
    double displayFrame_ = 1.0 / 60.0;
    bool counted_ = false;
    int idleFrom_ = -1;
    int sceneLoaded_ = -1;
    int frame_ = 0;
    float lastDt_ = 0;
    bool finished_ = false;
};

}  // namespace app
