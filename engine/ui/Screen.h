#pragma once
// Screen: the size of the screen in pixels. Headless it is a setting (1080 x
// 1920, portrait, by default); the app sets it from its window.
//
//   Screen::SetResolution(1920, 1080);
//   float aspect = Screen::width() / float(Screen::height());
namespace engine {

class Screen {
public:
    Screen() = delete;

    static int width();
    static int height();
    static float dpi();
    // Sizes below 1 are refused with a logged error.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    // Back to 1080 x 1920 at 326 dpi.
    static void Reset();
};

}  // namespace engine
