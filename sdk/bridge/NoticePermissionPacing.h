#pragma once
// NoticePermissionPacing: the notification prompt, requested once per install while the app
// is not in store-review mode and notifications are not yet allowed.
#include "sdk/bridge/PermissionRequestPacing.h"

namespace GameFrame {

class NoticePermissionPacing : public PermissionRequestPacing {
public:
    static constexpr const char* ParamKey = "Notice_touchtime";

    // Fixes the thresholds: online parameter, else the last valid stored one, else the first entry.
    NoticePermissionPacing();

    int32_t Priority() const override { return 10; }
    bool ShouldRequest(int32_t openUICount, float gameTimes) override;
    void RequestPermission() override;
    void ActivelyRequestPermission() override;
};

}  // namespace GameFrame
