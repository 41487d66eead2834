#include "games/pemto/GameRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "framework/launch/GameRootRegistry.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Skin.h"
#include "games/pemto/root/BallTask.h"
#include "games/pemto/root/MineGameMain.h"
#include "games/pemto/root/Player.h"
#include "games/pemto/root/SceneAdapt.h"
#include "games/pemto/ui/PemtoUI.h"
#include "sdk/bridge/DebugWindow.h"

namespace games::pemto {

void InstallHooks() {
    Proj_pemto::UI::InstallWindows();
    // The developer window's item grant: this game grants its rewards through its own windows
    // only, so a debug grant is refused with a word (and never reaches a game played before).
    GameFrame::DebugWindow::itemGrant = [](int id, const std::string& param) {
        GameFrame::CLog::Error("Proj_pemto: the debug item grant is not offered in this game; item " +
                               std::to_string(id) + " (" + param + ") not granted");
    };
}

void RegisterGame() {
    const char* game = "Proj_pemto";
    // Saved models, loaded in this order before the controllers start.
    GameFrame::DataManagerPool::DeclareModel<Proj_pemto::Player::PlayerManager>(game);
    GameFrame::DataManagerPool::DeclareModel<Proj_pemto::Ball::BallManager>(game);
    GameFrame::DataManagerPool::DeclareModel<Proj_pemto::Skin::SkinManager>(game);
    GameFrame::DataManagerPool::DeclareModel<Proj_pemto::BallTask::BallTaskManager>(game);
    engine::ComponentRegistry::Register<Proj_pemto::MineGameMain>("Proj_pemto.MineGameMain");
    engine::ComponentRegistry::Register<Proj_pemto::SceneAdapt>("Proj_pemto.SceneAdapt");
    engine::ComponentRegistry::Register<Proj_pemto::TableTouchAdapt>("Proj_pemto.TableTouchAdapt");
    engine::ComponentRegistry::Register<Proj_pemto::StaticColliderMono>("Proj_pemto.StaticColliderMono");
    engine::ComponentRegistry::Register<Proj_pemto::SetBallMat>("Proj_pemto.SetBallMat");
    engine::ComponentRegistry::Register<Proj_pemto::TestDebug>("Proj_pemto.TestDebug");
    Proj_pemto::UI::RegisterComponents();
    Proj_pemto::UI::RegisterPlayScene();
    GameFrame::GameRootRegistry::Register("Proj_pemto", [](engine::Scene&) {
        // The game's hooks, filled anew for every root: the game root clears them on exit.
        InstallHooks();
        auto go = engine::GameObject::Create("MineGameMain");
        go->AddComponent<Proj_pemto::MineGameMain>();
    });
}

}  // namespace games::pemto
