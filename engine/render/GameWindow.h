#pragma once
// GameWindow: a desktop window that plays the phone's screen. The screen keeps
// its size in pixels (portrait 720 x 1280 by default); the window shows it
// scaled to fit the desktop. The mouse is finger 0 (press, drag, release),
// the wheel scrolls, Escape is the phone's back key; all of it goes through
// the engine's injectable input, as a touch screen's events would. Typed text and
// backspace go to the debug GUI's focused text field.
//
//   auto window = GameWindow::Open(720, 1280, "Playbox");
//   while (window && window->PumpEvents()) {
//       engine.Step(dt);
//       window->DrawAndPresent();
//   }
#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace engine::Render {

class GameWindow {
public:
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Empty, with a logged error, when no display or no GL ES 3 context is available.
    static std::unique_ptr<GameWindow> Open(int screenWidth, int screenHeight, const std::string& title);

    // Handles the window's pending events; false once the window was closed.
    bool PumpEvents();
    // Draws the world and shows it.
    void DrawAndPresent();
    Renderer& renderer() { return *renderer_; }
    // The display's refresh rate (60 when unknown).
    int refreshRate() const { return refreshRate_; }

private:
    GameWindow() = default;
    // Window pixels (origin top left) to screen pixels (origin bottom left).
    float ToScreenX(int x) const;
    float ToScreenY(int y) const;

    void* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    int refreshRate_ = 60;
    bool pressed_ = false;
};

}  // namespace engine::Render
