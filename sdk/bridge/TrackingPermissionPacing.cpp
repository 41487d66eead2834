/*
 * Decides whether a home-screen entry may bring up the tracking prompt. The constructor settles
 * once whether prompting is wanted and reads the thresholds from the online config; ShouldRequest
 * then checks each entry against them, and RequestPermission shows the prompt.
 */
#include "sdk/bridge/TrackingPermissionPacing.h"

#include "engine/cs/Format.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/log/CLog.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/PLXSDKManager.h"

namespace GameFrame {

namespace {

bool DesignModeOpen() {
    return PLXSDKManager::Instance()->GetSDKOpenFunctionState(SDKOpenFunction::DesignMode, false);
}

}  // namespace

TrackingPermissionPacing::TrackingPermissionPacing() {
    // With design mode closed the online config is not read, and prompting is on with the
    // inherited thresholds.
    if (!DesignModeOpen()) {
        isNeedRequestPermission = true;
        return;
    }
    const std::string text = AppInfoManager::GetOnlineConfigParams(ParamKey).value_or("");
    // An empty parameter turns prompting off. Text that ParsingParams rejects changes nothing
    // here, so the flag keeps its inherited value.
    if (text.empty()) {
        isNeedRequestPermission = false;
    } else if (ParsingParams(text)) {
        isNeedRequestPermission = true;
        GlobalData::SetIDFATouchtime(ThresholdText());
    }
}

bool TrackingPermissionPacing::ShouldRequest(int32_t openUICount, float gameTimes) {
    CLog::Log(engine::cs::Format("IDFA:触发检查权限OpenHomeUITimes=[{0}] GameTimes=[{1}] isNeedRequestPermission=[{2}]",
                                 openUICount, gameTimes, isNeedRequestPermission));
    if (!isNeedRequestPermission) return false;
    // With design mode closed the real state is not queried: -1 stands in for it, so the two
    // thresholds alone decide.
    const int32_t state = DesignModeOpen() ? AppInfoManager::GetATTrackStateStatic() : -1;
    CLog::Log(engine::cs::Format("IDFA:当前IDFA的状态{0}", state));
    CLog::Log(engine::cs::Format("IDFA:needOpenUICount={0} OpenUICount={1} needGameTimes={2} GameTimes={3} ",
                                 needOpenUICount, openUICount, needGameTimes, gameTimes));
    // Both thresholds are inclusive, and both must be met.
    return state == -1 && openUICount >= needOpenUICount && gameTimes >= needGameTimes;
}

void TrackingPermissionPacing::RequestPermission() {
    CLog::Log("IDFA:申请IDFA权限");
    AppInfoManager::ShowAllowedUserATTrackStatic();
}

}  // namespace GameFrame
