/*
 * Keeps the screen settings in one process-wide state that the getters read and the setters change
 * after checking their input.
 */
#include "engine/ui/Screen.h"

#include <string>

#include "engine/platform/Log.h"

namespace engine {

namespace {
struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 326.0f;
};
ScreenState& State() {
    // Built on first use, so it is ready even for static initialisers elsewhere.
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::width() {
    return State().width;
}

int Screen::height() {
    return State().height;
}

float Screen::dpi() {
    return State().dpi;
}

void Screen::SetResolution(int width, int height) {
    // One bad side rejects both, so width and height change together.
    if (width < 1 || height < 1) {
        Log::Error("Screen::SetResolution: " + std::to_string(width) + " x " + std::to_string(height) +
                   " is not a screen size; kept the current one.");
        return;
    }
    State().width = width;
    State().height = height;
}

void Screen::SetDpi(float dpi) {
    // Zero, negative and NaN values are ignored without a log.
    if (dpi > 0) State().dpi = dpi;
}

void Screen::Reset() {
    State() = ScreenState{};
}

}  // namespace engine
