/*
 * Passes the steps of the game-root sequence on to static functions of the bridge and the
 * services, and keeps no state of its own.
 */
#include "sdk/services/SdkGameRoot.h"

#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/bridge/SDKToolManager.h"
#include "sdk/services/IapManager.h"
#include "sdk/services/ReportManager.h"

namespace GameFrame {

void SdkGameRoot::InitSDK() { PLXSDKManager::InitSDK(); }

void SdkGameRoot::NotifyGameStart() { SDKToolManager::NotifyGameStart_Override(); }

void SdkGameRoot::SetNativeGameId(int id) { AppInfoManager::SetGameId(id); }

void SdkGameRoot::ReportStartMineGame() {
    // Without a report manager nothing is sent, and the event is not kept for later.
    if (auto reports = PLXSDK::ReportManager::Instance()) reports->StartMineGame();
}

void SdkGameRoot::CloseIapProcedure() { IapManager::CloseIapProcedure(); }

// A static setting, so no manager instance is needed to change it.
void SdkGameRoot::UseAllReports() { PLXSDK::ReportManager::useReportType = PLXSDK::UseReportType::ALL; }

}  // namespace GameFrame
