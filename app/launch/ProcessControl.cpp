/*
 * Rebuilds the menu's entry flags from all off, then leaves isHaveSingleDwPuzzle as the one
 * switched on.
 */
#include "app/launch/ProcessControl.h"

#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/PLXSDKManager.h"

namespace GameCollection {

void ProcessControl::InitProcessData() {
    // Filled first because HideAllGames returns early on an empty optional and the last line
    // dereferences it.
    processData = GameFrame::ProcessData{};
    HideAllGames();
    if (GameFrame::AppInfoManager::GetAppChannelId() == -1) GameFrame::AppInfoManager::SetAppChannelId(-1);
    GameFrame::PLXSDKManager::Instance()->GetSDKOpenFunctionState(GameFrame::SDKOpenFunction::DesignMode, true);
    processData->isHaveSingleDwPuzzle = true;
}

void ProcessControl::HideAllGames() {
    if (!processData) return;
    *processData = GameFrame::ProcessData{};
}

}  // namespace GameCollection
