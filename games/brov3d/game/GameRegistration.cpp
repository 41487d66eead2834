/*
 * Makes the puzzle known to the engine and the framework: its root component, its view types, its
 * hooks and the function that starts it.
 */
#include "games/brov3d/GameRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/launch/GameRootRegistry.h"
#include "games/brov3d/game/MineGameMain.h"
#include "games/brov3d/ui/Brov3DHooks.h"
#include "games/brov3d/ui/Brov3DViewTypes.h"

namespace games::brov3d {

void RegisterGame() {
    engine::ComponentRegistry::Register<Proj_Brov3D::MineGameMain>("Proj_Brov3D.MineGameMain");
    Proj_Brov3D::RegisterViewTypes();
    Proj_Brov3D::InstallGameHooks();
    // Only the starter is stored here; the root object is created when the registry runs it.
    GameFrame::GameRootRegistry::Register("Proj_Brov3D", [](engine::Scene&) {
        auto go = engine::GameObject::Create("MineGameMain");
        go->AddComponent<Proj_Brov3D::MineGameMain>();
    });
}

}  // namespace games::brov3d
