/*
 * Keeps one builder function for each game name and runs the right one when the shared main scene
 * loads. Register fills the map; the scene callback from RegisterScene looks the current game up
 * with Has, then calls Build or the fallback.
 */
#include "framework/launch/GameRootRegistry.h"

#include <map>

#include "engine/core/SceneManager.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameConst.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

namespace {
// A function-local static is created on first use, so Register also works from static initialisers
// in other source files, whatever their order.
std::map<std::string, GameRootRegistry::Builder>& Builders() {
    static std::map<std::string, GameRootRegistry::Builder> builders;
    return builders;
}
}  // namespace

void GameRootRegistry::Register(const std::string& game, Builder builder) { Builders()[game] = std::move(builder); }

bool GameRootRegistry::Has(const std::string& game) { return Builders().count(game) != 0; }

std::vector<std::string> GameRootRegistry::Games() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Builders()) names.push_back(name);
    return names;
}

bool GameRootRegistry::Build(const std::string& game, engine::Scene& scene) {
    auto it = Builders().find(game);
    // An empty std::function counts as no builder, because calling one throws
    // std::bad_function_call.
    if (it == Builders().end() || !it->second) {
        CLog::Error("GameRootRegistry: no root for game " + game);
        return false;
    }
    it->second(scene);
    return true;
}

void GameRootRegistry::RegisterScene(Builder fallback) {
    engine::SceneManager::RegisterScene(GameConst::MineGameMainScene, [fallback](engine::Scene& scene) {
        // Read on each scene load, so a game chosen after RegisterScene still takes effect.
        const std::string game = AppSetting::MineGameName();
        if (Has(game)) {
            Build(game, scene);
        } else if (fallback) {
            fallback(scene);
        }
    });
}

void GameRootRegistry::Clear() { Builders().clear(); }

}  // namespace GameFrame
