#include "sdk/bridge/PermissionMgr.h"

#include "framework/kernel/log/CLog.h"

namespace GameFrame {

void PermissionMgr::TryRequestPermissions(int openHomeUITimes, float gameSeconds) {
    CLog::Log("TryRequestPermissions", openHomeUITimes, gameSeconds);
}

}  // namespace GameFrame
