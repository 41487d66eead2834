#include "games/pemto/GameRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/launch/GameRootRegistry.h"
#include "games/pemto/root/MineGameMain.h"

namespace games::pemto {

void RegisterGame() {
    engine::ComponentRegistry::Register<Proj_pemto::MineGameMain>("Proj_pemto.MineGameMain");
    GameFrame::GameRootRegistry::Register("Proj_pemto", [](engine::Scene&) {
        auto go = engine::GameObject::Create("MineGameMain");
        go->AddComponent<Proj_pemto::MineGameMain>();
    });
}

}  // namespace games::pemto
