#pragma once
// BridgeViewTypes: the bridge's components that views carry (the tracking entry), registered
// by name with their view properties. Idempotent.
namespace GameFrame {

class BridgeViewTypes {
public:
    BridgeViewTypes() = delete;
    static void Register();
};

}  // namespace GameFrame
