#pragma once
// Command-line options of the app.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
    bool headless = true;
    // Stop after this many frames; empty runs until the app quits.
    std::optional<int> frames;
    std::string dataDir;
    // The packaged data (bundles); empty: the folder the build packed.
    std::string streamingDir;
    std::optional<uint32_t> seed;
    bool showHelp = false;
    // Opens a window and runs until it is closed.
    bool window = false;
    // Writes what the last frame shows to this PNG file (offscreen when there is no window).
    std::string screenshot;
    // The screen in pixels, for the window and the screenshot.
    int screenWidth = 720;
    int screenHeight = 1280;
    // Starts this game directly (the launcher's JumpChoiseGame and DefaultGame); empty opens the menu.
    std::string game;
};

// Parses argv; on a bad option returns nullopt and fills `error`.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();

}  // namespace app
