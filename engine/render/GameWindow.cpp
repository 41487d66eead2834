/*
 * Opens an SDL window with an OpenGL ES 3.0 context, gives that context to a Renderer of fixed
 * screen size, and turns SDL events into engine input. Open is the way to get an instance, and on
 * failure the destructor undoes whatever was set up so far. PumpEvents empties the event queue,
 * taking mouse positions through ToScreenX and ToScreenY, and DrawAndPresent then draws a frame
 * and shows it at the window's drawable size. The pressed_ flag lasts between pumps, so a touch
 * may begin in one and end in a later one.
 */
#include "engine/render/GameWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/debuggui/GUI.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Log.h"

namespace engine::Render {

namespace {

// The class holds its window as void*, which keeps SDL types out of its header; this casts it
// back.
SDL_Window* Win(void* p) {
    return static_cast<SDL_Window*>(p);
}

// Owns the GL context but only borrows the window, so it has to be destroyed before the window is.
class SdlContext : public GpuContext {
public:
    SdlContext(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
    ~SdlContext() override { SDL_GL_DeleteContext(context_); }
    // SDL reports success as 0, which is turned into true here.
    bool MakeCurrent() override { return SDL_GL_MakeCurrent(window_, context_) == 0; }
    void Present() override { SDL_GL_SwapWindow(window_); }
    bool offscreen() const override { return false; }

private:
    SDL_Window* window_;
    SDL_GLContext context_;
};

// The engine's key for an SDL key; None for a key the engine has no code for.
KeyCode FromSdlKey(SDL_Keycode sym) {
    // Printable keys and the few control characters share their ASCII codes (letters lower case).
    if ((sym >= SDLK_SPACE && sym <= SDLK_AT) || (sym >= SDLK_LEFTBRACKET && sym <= SDLK_z) ||
        (sym >= '{' && sym <= '~')) {
        // For example SDLK_a is 97 and passes straight through as 97. Upper case codes, 65 to 90,
        // lie in the gap between the first two ranges, since SDL names letter keys by their lower
        // case character.
        return static_cast<KeyCode>(sym);
    }
    // Arrows, function keys, keypad keys and modifiers have SDL codes built from scancodes with a
    // high bit set, not from characters, so they are matched one by one.
    switch (sym) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_CLEAR: return KeyCode::Clear;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_PAUSE: return KeyCode::Pause;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_KP_0: return KeyCode::Keypad0;
        case SDLK_KP_1: return KeyCode::Keypad1;
        case SDLK_KP_2: return KeyCode::Keypad2;
        case SDLK_KP_3: return KeyCode::Keypad3;
        case SDLK_KP_4: return KeyCode::Keypad4;
        case SDLK_KP_5: return KeyCode::Keypad5;
        case SDLK_KP_6: return KeyCode::Keypad6;
        case SDLK_KP_7: return KeyCode::Keypad7;
        case SDLK_KP_8: return KeyCode::Keypad8;
        case SDLK_KP_9: return KeyCode::Keypad9;
        case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_KP_EQUALS: return KeyCode::KeypadEquals;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_F1: return KeyCode::F1;
        case SDLK_F2: return KeyCode::F2;
        case SDLK_F3: return KeyCode::F3;
        case SDLK_F4: return KeyCode::F4;
        case SDLK_F5: return KeyCode::F5;
        case SDLK_F6: return KeyCode::F6;
        case SDLK_F7: return KeyCode::F7;
        case SDLK_F8: return KeyCode::F8;
        case SDLK_F9: return KeyCode::F9;
        case SDLK_F10: return KeyCode::F10;
        case SDLK_F11: return KeyCode::F11;
        case SDLK_F12: return KeyCode::F12;
        case SDLK_F13: return KeyCode::F13;
        case SDLK_F14: return KeyCode::F14;
        case SDLK_F15: return KeyCode::F15;
        case SDLK_NUMLOCKCLEAR: return KeyCode::Numlock;
        case SDLK_CAPSLOCK: return KeyCode::CapsLock;
        case SDLK_SCROLLLOCK: return KeyCode::ScrollLock;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RGUI: return KeyCode::RightCommand;
        case SDLK_LGUI: return KeyCode::LeftCommand;
        case SDLK_MODE: return KeyCode::AltGr;
        case SDLK_HELP: return KeyCode::Help;
        case SDLK_PRINTSCREEN: return KeyCode::Print;
        case SDLK_SYSREQ: return KeyCode::SysReq;
        // Two SDL keys lead to the same engine key, so the engine can't tell them apart.
        case SDLK_MENU:
        case SDLK_APPLICATION: return KeyCode::Menu;
        default: return KeyCode::None;
    }
}

}  // namespace

// The order matters: the renderer was given the GL context, which has to go while its window still
// exists, and the video subsystem goes last. A failed Open also ends here, so renderer_ and
// window_ may be null. The final call balances the one SDL_InitSubSystem in Open.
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
    // Both hints come before the video subsystem starts, because SDL reads the X11 one while it
    // sets up the driver.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("render: no display for a window (") + SDL_GetError() + ")");
        return nullptr;
    }
    // The object is made only after the subsystem has started, so its destructor never quits one
    // that failed to start. From here on an early return just drops w, and the destructor cleans
    // up.
    std::unique_ptr<GameWindow> w(new GameWindow());
    w->screenWidth_ = screenWidth;
    w->screenHeight_ = screenHeight;

    // Scaled down (never up) to fit the desktop, keeping the screen's shape.
    float scale = 1.0f;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        // The window takes at most 90 percent of the desktop each way. A 720 x 1280 screen on a
        // 1920 x 1080 desktop gives the candidates 1, 2.4 and about 0.76; the smallest wins and
        // the window is about 546 x 972. When the display mode can't be read, the scale stays 1
        // and the refresh rate keeps its default.
        scale = std::min({1.0f, mode.w * 0.9f / screenWidth, mode.h * 0.9f / screenHeight});
        if (mode.refresh_rate > 0) w->refreshRate_ = mode.refresh_rate;
    }
    // The cast cuts off the fraction, so a very narrow shape could come out as 0; the window keeps
    // at least one pixel each way.
    const int ww = std::max(1, static_cast<int>(screenWidth * scale));
    const int wh = std::max(1, static_cast<int>(screenHeight * scale));

    // SDL uses these attributes when it creates the window and the context, so setting them any
    // later would have no effect on either.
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
    // Stored before the context is tried, so that the destructor also closes the window when that
    // step fails.
    w->window_ = window;
    SDL_GLContext gl = SDL_GL_CreateContext(window);
    if (!gl) {
        Log::Error(std::string("render: no OpenGL ES 3.0 context for the window (") + SDL_GetError() + ")");
        return nullptr;
    }
    auto context = std::make_unique<SdlContext>(window, gl);
    // The swap interval below applies to whichever context is current, so this one has to be made
    // current first.
    context->MakeCurrent();
    // Frames follow the display.
    SDL_GL_SetSwapInterval(1);
    // Typed text for the debug GUI's text fields.
    SDL_StartTextInput();
    // The renderer gets the screen's size, not the window's ww x wh, so what is drawn does not
    // depend on the desktop. The context's ownership moves along with the call.
    w->renderer_ = Renderer::Create(std::move(context), screenWidth, screenHeight);
    if (!w->renderer_) return nullptr;
    Log::Info("render: window " + std::to_string(ww) + "x" + std::to_string(wh) + " shows the screen of " +
              std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + " on " + w->renderer_->deviceName());
    return w;
}

// Adds half a pixel to hit the middle of the window pixel, then scales. With a 720 wide screen in
// a 360 wide window, x = 0 gives 1 and x = 359 gives 719. The size is asked for on each call, and
// the max keeps the divisor above zero.
float GameWindow::ToScreenX(int x) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(Win(window_), &ww, &wh);
    return (static_cast<float>(x) + 0.5f) * screenWidth_ / std::max(1, ww);
}

// Also flips the axis, as SDL counts rows from the top. With a 1280 high screen in a 640 high
// window, y = 0 gives 1279 and y = 639 gives 1.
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
                // The loop goes on after a quit, so events queued behind it, such as a button
                // release, still reach the engine.
                open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                // A press counts only while no finger is down, so finger 0 can't begin twice
                // without an end between.
                if (e.button.button == SDL_BUTTON_LEFT && !pressed_) {
                    pressed_ = true;
                    InputInjector::TouchBegin(0, Vector2(ToScreenX(e.button.x), ToScreenY(e.button.y)));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                // A release whose press was not seen here is dropped, which keeps each TouchEnd
                // paired with a TouchBegin.
                if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
                    pressed_ = false;
                    InputInjector::TouchEnd(0, Vector2(ToScreenX(e.button.x), ToScreenY(e.button.y)));
                }
                break;
            case SDL_MOUSEMOTION: {
                Vector2 p(ToScreenX(e.motion.x), ToScreenY(e.motion.y));
                // A drag moves the finger; without the button held, only the pointer moves and no
                // touch is reported.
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
                // A held key's repeats are not new presses.
                if (!e.key.repeat) {
                    if (KeyCode key = FromSdlKey(e.key.keysym.sym); key != KeyCode::None) InputInjector::KeyDown(key);
                }
                // Typing edits the debug GUI's focused text field (when one is).
                if (e.key.keysym.sym == SDLK_BACKSPACE) DebugGUI::GUI::Backspace();
                break;
            case SDL_TEXTINPUT:
                // SDL delivers finished text here, with shift and keyboard layout applied, which
                // the key codes above don't carry.
                DebugGUI::GUI::TypeText(e.text.text);
                break;
            case SDL_KEYUP:
                if (KeyCode key = FromSdlKey(e.key.keysym.sym); key != KeyCode::None) InputInjector::KeyUp(key);
                break;
            case SDL_WINDOWEVENT:
                // Focus changes that arrive while no engine is current are dropped and not sent
                // later.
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
    // The window allows high density, so its drawable can have more pixels than SDL_GetWindowSize
    // reports. Presenting needs the pixels; mouse positions are in the window's units and use the
    // other size.
    SDL_GL_GetDrawableSize(Win(window_), &dw, &dh);
    renderer_->Present(dw, dh);
}

}  // namespace engine::Render
