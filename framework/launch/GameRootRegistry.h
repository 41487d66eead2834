#pragma once
// GameRootRegistry: which builder makes the root of each game. Every game's scene is called
// "MineGameMain"; the scene registered here builds the root of the game the launcher chose
// (AppSetting::MineGameName()), so games plug in without the loader knowing them.
//
//   GameRootRegistry::Register("DwPuzzle", [](engine::Scene&) { /* create the root object */ });
//   GameRootRegistry::RegisterScene(fallback);   // once, by the app
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace GameFrame {

class GameRootRegistry {
public:
    using Builder = std::function<void(engine::Scene&)>;

    // Replaces an earlier builder of the same game.
    static void Register(const std::string& game, Builder builder);
    static bool Has(const std::string& game);
    static std::vector<std::string> Games();
    // Builds the root of `game` in `scene`; false (logged) when the game has no builder.
    static bool Build(const std::string& game, engine::Scene& scene);
    // Registers the scene "MineGameMain" with the engine: it builds the chosen game's root,
    // or calls `fallback` for a game that has no builder yet.
    static void RegisterScene(Builder fallback);
    static void Clear();
};

}  // namespace GameFrame
