#include "games/dwpuzzle/GameRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/launch/GameRootRegistry.h"
#include "games/dwpuzzle/DataManagers.h"
#include "games/dwpuzzle/MineGameMain.h"
#include "games/dwpuzzle/Wave.h"

namespace games::dwpuzzle {

void RegisterGame() {
    DwPuzzle::DeclareDataModels();
    engine::ComponentRegistry::Register<DwPuzzle::Wave>("DwPuzzle.Wave");
    engine::ComponentRegistry::Register<DwPuzzle::MineGameMain>("DwPuzzle.MineGameMain");
    GameFrame::GameRootRegistry::Register("DwPuzzle", [](engine::Scene&) {
        auto go = engine::GameObject::Create("MineGameMain");
        go->AddComponent<DwPuzzle::MineGameMain>();
    });
}

}  // namespace games::dwpuzzle
