#pragma once
// SdkServices: installs the ads, purchase and analytics services where the bridge and the
// window system wait for them: the components of the "PLXSDKManager" object, the bridge's
// video, payment and restore queries, screen-size changes, and the window open/close reports.
// The launcher calls Install once at start-up, before the first game starts the SDK.
namespace GameFrame {

class SdkServices {
public:
    static void Install();
};

}  // namespace GameFrame
