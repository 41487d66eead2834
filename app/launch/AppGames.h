#pragma once
// AppGames: the games this app carries. Game names that come from outside (the native
// start-game request, the stored main game, the command line) reach paths and the module
// registry, so only these names pass.
#include <array>
#include <string_view>

namespace GameFrame {

class AppGames {
public:
    static constexpr std::array<std::string_view, 4> Names{"Proj_Gearloft", "Proj_Brov3D", "Proj_pemto", "DwPuzzle"};

    static bool IsGame(std::string_view name);
    // A game, or "-1" (no game of this app) or "0" (the menu runs here).
    static bool IsAppName(std::string_view name) { return IsGame(name) || name == "-1" || name == "0"; }
};

}  // namespace GameFrame
