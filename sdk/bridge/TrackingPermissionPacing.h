#pragma once
// TrackingPermissionPacing: the tracking prompt, requested whenever the tracking state is
// still undecided (-1) at a qualifying home-screen entry.
#include "sdk/bridge/PermissionRequestPacing.h"

namespace GameFrame {

class TrackingPermissionPacing : public PermissionRequestPacing {
public:
    static constexpr const char* ParamKey = "IDFA_touchtime";

    TrackingPermissionPacing();

    int32_t Priority() const override { return 20; }
    bool ShouldRequest(int32_t openUICount, float gameTimes) override;
    void RequestPermission() override;
};

}  // namespace GameFrame
