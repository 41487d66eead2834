/*
 * Starts the named game on a click and passes on the active scene's name.
 */
#include "app/launch/TavoMineGameEntry.h"

#include "engine/core/SceneManager.h"
#include "framework/kernel/core/GameFrameEntry.h"

namespace GameFrame {

void TavoMineGameEntry::EnterGame() {
    // Without an active scene, the name is empty.
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    GameFrameEntry::StartGame(mineGameName, scene ? scene->name() : std::string());
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::TavoMineGameEntry)
