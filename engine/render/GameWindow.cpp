#include "engine/render/GameWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/debuggui/GUI.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Log.h"

namespace engine::Render {

namespace {

SDL_Window* Win(void* p) {
    return static_cast<SDL_Window*>(p);
}

class SdlContext : public GpuContext {
public:
    SdlContext(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
    ~SdlContext() override { SDL_GL_DeleteContext(context_); }
    bool MakeCurrent() override { return SDL_GL_MakeCurrent(window_, context_) == 0; }
    void Present() override { SDL_GL_SwapWindow(window_); }
    bool offscreen() const override { return false; }

private:
    SDL_Window* window_;
    SDL_GLContext context_;
};

}  // namespace

GameWindow::~GameWindow() {
    renderer_.reset();
    if (window_) SDL_DestroyWindow(Win(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<GameWindow> GameWindow::Open(int screenWidth, int screenHeight, const std::string& title) {
    if (screenWidth < 1 || screenHeight < 1) {
        Log::Error("render: screen size " + std::to_string(screenWidth) + "x" + std::to_string(screenHeight) +
                   " refused");
        return nullptr;
    }
    // GL ES through EGL, as on the phone, also under X11.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("render: no display for a window (") + SDL_GetError() + ")");
        return nullptr;
    }
    std::unique_ptr<GameWindow> w(new GameWindow());
    w->screenWidth_ = screenWidth;
    w->screenHeight_ = screenHeight;

    // Scaled down (never up) to fit the desktop, keeping the screen's shape.
    float scale = 1.0f;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        scale = std::min({1.0f, mode.w * 0.9f / screenWidth, mode.h * 0.9f / screenHeight});
        if (mode.refresh_rate > 0) w->refreshRate_ = mode.refresh_rate;
    }
    const int ww = std::max(1, static_cast<int>(screenWidth * scale));
    const int wh = std::max(1, static_cast<int>(screenHeight * scale));

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("render: the window could not be opened (") + SDL_GetError() + ")");
        return nullptr;
    }
    w->window_ = window;
    SDL_GLContext gl = SDL_GL_CreateContext(window);
    if (!gl) {
        Log::Error(std::string("render: no OpenGL ES 3.0 context for the window (") + SDL_GetError() + ")");
        return nullptr;
    }
    auto context = std::make_unique<SdlContext>(window, gl);
    context->MakeCurrent();
    // Frames follow the display.
    SDL_GL_SetSwapInterval(1);
    // Typed text for the debug GUI's text fields.
    SDL_StartTextInput();
    w->renderer_ = Renderer::Create(std::move(context), screenWidth, screenHeight);
    if (!w->renderer_) return nullptr;
    Log::Info("render: window " + std::to_string(ww) + "x" + std::to_string(wh) + " shows the screen of " +
              std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + " on " + w->renderer_->deviceName());
    return w;
}

float GameWindow::ToScreenX(int x) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(Win(window_), &ww, &wh);
    return (static_cast<float>(x) + 0.5f) * screenWidth_ / std::max(1, ww);
}

float GameWindow::ToScreenY(int y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(Win(window_), &ww, &wh);
    return (static_cast<float>(wh - y) - 0.5f) * screenHeight_ / std::max(1, wh);
}

bool GameWindow::PumpEvents() {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && !pressed_) {
                    pressed_ = true;
                    InputInjector::TouchBegin(0, Vector2(ToScreenX(e.button.x), ToScreenY(e.button.y)));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
                    pressed_ = false;
                    InputInjector::TouchEnd(0, Vector2(ToScreenX(e.button.x), ToScreenY(e.button.y)));
                }
                break;
            case SDL_MOUSEMOTION: {
                Vector2 p(ToScreenX(e.motion.x), ToScreenY(e.motion.y));
                if (pressed_) {
                    InputInjector::TouchMove(0, p);
                } else {
                    InputInjector::MouseMove(p);
                }
                break;
            }
            case SDL_MOUSEWHEEL:
                InputInjector::Scroll(Vector2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)));
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) InputInjector::KeyDown(KeyCode::Escape);
                // Typing edits the debug GUI's focused text field (when one is).
                if (e.key.keysym.sym == SDLK_BACKSPACE) DebugGUI::GUI::Backspace();
                break;
            case SDL_TEXTINPUT:
                DebugGUI::GUI::TypeText(e.text.text);
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_ESCAPE) InputInjector::KeyUp(KeyCode::Escape);
                break;
            case SDL_WINDOWEVENT:
                if (Engine* engine = Engine::Current()) {
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine->SendApplicationFocus(true);
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine->SendApplicationFocus(false);
                }
                break;
            default:
                break;
        }
    }
    return open;
}

void GameWindow::DrawAndPresent() {
    renderer_->DrawFrame();
    int dw = 1, dh = 1;
    SDL_GL_GetDrawableSize(Win(window_), &dw, &dh);
    renderer_->Present(dw, dh);
}

}  // namespace engine::Render
