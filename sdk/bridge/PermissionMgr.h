#pragma once
// PermissionMgr: the permission prompts a game defines at its start and the home-screen
// entries at which they are requested. At each entry the agreeing pacer of the highest
// priority requests; there is no memory of earlier requests.
//
//   PermissionMgr::DefineRequestPermission(PermissionType::Push);
//   PermissionMgr::TryRequestPermissions(openHomeUITimes, engine::Time::time());
#include <memory>

#include <tsl/ordered_map.h>

#include "sdk/bridge/PermissionRequestPacing.h"

namespace GameFrame {

class PermissionMgr {
public:
    static void DefineRequestPermission(PermissionType type);
    static void TryRequestPermissions(int openHomeUITimes, float gameTimes);
    static void ActivelyRequestPermission(PermissionType type);
    static void ClearPermissions();

    static bool UserNotificationPermission();
    static bool IDFAPermission();

    static bool permissionsDefined() { return permissionsDefined_; }
    // The pacer of the type, or null.
    static PermissionRequestPacing* Pacer(PermissionType type);

    static void ResetForTests() { ClearPermissions(); }

private:
    static inline bool permissionsDefined_ = false;
    static inline tsl::ordered_map<PermissionType, std::unique_ptr<PermissionRequestPacing>> pacers_;
};

}  // namespace GameFrame
