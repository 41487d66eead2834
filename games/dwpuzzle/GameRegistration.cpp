/*
 * Registering the game only records things: the saved models, the component types by name, and a
 * builder under the root name DwPuzzle. The scene object and the grant hook come later, when that
 * builder runs.
 */
#include "games/dwpuzzle/GameRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/launch/GameRootRegistry.h"
#include "sdk/bridge/DebugWindow.h"
#include "games/dwpuzzle/Adjustor.h"
#include "games/dwpuzzle/DataManagers.h"
#include "games/dwpuzzle/ItemGrant.h"
#include "games/dwpuzzle/MineGameMain.h"
#include "games/dwpuzzle/Wave.h"

namespace games::dwpuzzle {

void InstallHooks() {
    // One grant hook serves whichever game is running: installed as this game's root is built.
    GameFrame::DebugWindow::itemGrant = [](int id, const std::string& param) { DwPuzzle::ItemGrant::Grant(id, param); };
}

void RegisterGame() {
    // Models are declared ahead of the root builder because controllers such as LevelControl and
    // GuideControl ask the pool for theirs in OnInit.
    DwPuzzle::DeclareDataModels();
    engine::ComponentRegistry::Register<DwPuzzle::Wave>("DwPuzzle.Wave");
    engine::ComponentRegistry::Register<DwPuzzle::MineGameMain>("DwPuzzle.MineGameMain");
    engine::ComponentRegistry::Register<DwPuzzle::Adjustor>("DwPuzzle.Adjustor");
    GameFrame::GameRootRegistry::Register("DwPuzzle", [](engine::Scene&) {
        InstallHooks();
        auto go = engine::GameObject::Create("MineGameMain");
        go->AddComponent<DwPuzzle::MineGameMain>();
        go->AddComponent<DwPuzzle::Adjustor>();
    });
}

}  // namespace games::dwpuzzle
