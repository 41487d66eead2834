#include "games/brov3d/GameRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/cs/Parse.h"
#include "framework/kernel/log/CLog.h"
#include "framework/launch/GameRootRegistry.h"
#include "games/brov3d/root/MineGameMain.h"
#include "games/brov3d/root/Procedures.h"
#include "games/brov3d/ui/Brov3DHooks.h"
#include "games/brov3d/ui/Brov3DViewTypes.h"
#include "sdk/bridge/DebugWindow.h"

namespace games::brov3d {

void RegisterGame() {
    engine::ComponentRegistry::Register<Proj_Brov3D::MineGameMain>("Proj_Brov3D.MineGameMain");
    Proj_Brov3D::RegisterViewTypes();
    GameFrame::GameRootRegistry::Register("Proj_Brov3D", [](engine::Scene&) {
        // The controllers' hooks into the windows, filled anew for every root; the shared game
        // root clears them when the game exits.
        Proj_Brov3D::InstallGameHooks();
        // The debug window's item grant ("kind;amount") goes to this game's assist grant.
        GameFrame::DebugWindow::itemGrant = [](int kind, const std::string& param) {
            int amount = 0;
            if (!engine::cs::TryParseInt(param, amount)) {
                GameFrame::CLog::Error("debug item grant: the amount is not a whole number: " + param);
                return;
            }
            Proj_Brov3D::Procedure::ProcedureStarGame::GrantAssist(kind, amount);
        };
        auto go = engine::GameObject::Create("MineGameMain");
        go->AddComponent<Proj_Brov3D::MineGameMain>();
    });
}

}  // namespace games::brov3d
