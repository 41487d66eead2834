/*
 * Ties a menu button to the start of its game: Awake adds the click handler, or logs an error and
 * leaves the entry inert when the object has no button.
 */
#include "app/launch/BtnGoGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

void BtnGoGame::Awake() {
    auto button = GetComponent<engine::UI::Button>();
    if (!button) {
        CLog::Error("BtnGoGame: 对象上没有按钮: " + gameObject()->name());
        return;
    }
    button->onClick += engine::Action<>(this, &BtnGoGame::GotoGame);
}

void BtnGoGame::GotoGame() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    // GameName is read at the click, so it may be set after Awake.
    GameFrameEntry::StartGame(GameName, scene ? scene->name() : std::string());
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::BtnGoGame)
