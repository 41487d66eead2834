/*
 * Decides when the notification prompt may be requested, and requests it. The constructor settles
 * the thresholds, ShouldRequest compares the caller's numbers with them, and RequestPermission
 * raises the stored notice count that stops later instances from asking.
 */
#include "sdk/bridge/NoticePermissionPacing.h"

#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/log/CLog.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/bridge/SDKToolManager.h"

namespace GameFrame {

namespace {

bool DesignModeOpen() {
    return PLXSDKManager::Instance()->GetSDKOpenFunctionState(SDKOpenFunction::DesignMode, false);
}

}  // namespace

NoticePermissionPacing::NoticePermissionPacing() {
    if (!DesignModeOpen() || SDKToolManager::IsAllowedUserNotificationStatic() != 0 ||
        GlobalData::NoticeCount() != 0) {
        isNeedRequestPermission = false;
        return;
    }
    isNeedRequestPermission = true;
    const std::string text = AppInfoManager::GetOnlineConfigParams(ParamKey).value_or("");
    if (!text.empty()) {
        if (ParsingParams(text)) {
            // A valid online value is stored in its parsed form, as the fallback for a later
            // online value that does not parse.
            GlobalData::SetNoticeTouchtime(ThresholdText());
            return;
        }
        const std::string stored = GlobalData::NoticeTouchtime();
        if (!stored.empty()) {
            if (ParsingParams(stored)) return;
            // Stored text that does not parse is cleared, so it is not tried again.
            GlobalData::SetNoticeTouchtime("");
        }
    }
    // These defaults are met by the first opened UI at zero game time.
    needOpenUICount = 1;
    needGameTimes = 0.0f;
}

bool NoticePermissionPacing::ShouldRequest(int32_t openUICount, float gameTimes) {
    return isNeedRequestPermission && openUICount >= needOpenUICount && gameTimes >= needGameTimes;
}

void NoticePermissionPacing::RequestPermission() {
    GlobalData::SetNoticeCount(1);
    SDKToolManager::ShowAllowedUserNotificationStatic();
}

void NoticePermissionPacing::ActivelyRequestPermission() {
    if (!DesignModeOpen()) {
        CLog::Log("审核开，不进行推送权限申请！！！！");
        return;
    }
    // The prompt has already been requested once, so the player is taken to the app's settings
    // instead.
    if (GlobalData::NoticeCount() != 0) {
        AppInfoManager::JumpToAppSetting();
        return;
    }
    CLog::Log("系统申请还没有弹出，调用系统申请");
    RequestPermission();
}

}  // namespace GameFrame
