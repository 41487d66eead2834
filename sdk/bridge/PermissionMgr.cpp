/*
 * Holds one pacer per defined permission and lets at most one of them make its request at each
 * home-screen entry. Definitions come first and fill a shared static map. TryRequestPermissions
 * then polls every pacer and asks the winner, while the active path goes straight to the pacer of
 * the given type. The two status queries do not use the map.
 */
#include "sdk/bridge/PermissionMgr.h"

#include "engine/core/StaticState.h"
#include "engine/cs/Format.h"
#include "framework/kernel/log/CLog.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/NoticePermissionPacing.h"
#include "sdk/bridge/SDKToolManager.h"
#include "sdk/bridge/TrackingPermissionPacing.h"

namespace GameFrame {

void PermissionMgr::DefineRequestPermission(PermissionType type) {
    if (pacers_.contains(type)) {
        CLog::Log("权限申请错误---重复的权限申请=[" + PermissionTypeName(type) + "]");
        return;
    }
    std::unique_ptr<PermissionRequestPacing> pacer;
    if (type == PermissionType::IDFA) {
        pacer = std::make_unique<TrackingPermissionPacing>();
    } else if (type == PermissionType::Push) {
        pacer = std::make_unique<NoticePermissionPacing>();
    } else {
        return;
    }
    // Set only once a pacer exists, so a type without one does not switch TryRequestPermissions
    // on.
    permissionsDefined_ = true;
    pacers_.insert({type, std::move(pacer)});
}

void PermissionMgr::TryRequestPermissions(int openHomeUITimes, float gameTimes) {
    CLog::Log(engine::cs::Format("IDFA:触发申请权限OpenHomeUITimes=[{0}] GameTimes=[{1}]", openHomeUITimes, gameTimes));
    if (!permissionsDefined_) return;
    CLog::Log("IDFA:寻找定义的权限");
    PermissionRequestPacing* chosen = nullptr;
    for (const auto& [type, pacer] : pacers_) {
        // ShouldRequest stands first, so it runs for every pacer even after one is chosen. The
        // comparison is strict and the map keeps insertion order: of two pacers with priority 0,
        // the one defined first wins.
        if (pacer->ShouldRequest(openHomeUITimes, gameTimes) && (!chosen || pacer->Priority() > chosen->Priority())) {
            chosen = pacer.get();
        }
    }
    if (chosen) chosen->RequestPermission();
}

void PermissionMgr::ActivelyRequestPermission(PermissionType type) {
    if (PermissionRequestPacing* pacer = Pacer(type)) {
        pacer->ActivelyRequestPermission();
    } else {
        CLog::Log("没有定义[" + PermissionTypeName(type) + "]权限");
    }
}

void PermissionMgr::ClearPermissions() {
    // Destroys the pacers, so a pointer obtained from Pacer must not be kept across this call.
    permissionsDefined_ = false;
    pacers_.clear();
}

bool PermissionMgr::UserNotificationPermission() {
    return SDKToolManager::IsAllowedUserNotificationStatic() == 1;
}

bool PermissionMgr::IDFAPermission() {
    return AppInfoManager::GetATTrackStateStatic() == 1;
}

PermissionRequestPacing* PermissionMgr::Pacer(PermissionType type) {
    auto it = pacers_.find(type);
    return it == pacers_.end() ? nullptr : it->second.get();
}

}  // namespace GameFrame

ENGINE_RESET_WITH_ENGINE(GameFrame::PermissionMgr::ResetForTests)
