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
    // Starts this game directly (the launcher's JumpChoiseGame and DefaultGame); empty opens the menu.
    std::string game;
};

// Parses argv; on a bad option returns nullopt and fills `error`.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();

}  // namespace app
