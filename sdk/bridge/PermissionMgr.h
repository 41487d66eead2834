#pragma once
// PermissionMgr: pacing of the permission prompts, here in its least form: no prompt pacer
// is defined yet, so a request only logs its two values.
namespace GameFrame {

class PermissionMgr {
public:
    static void TryRequestPermissions(int openHomeUITimes, float gameSeconds);
    static void ClearPermissions() {}
};

}  // namespace GameFrame
