// TravelWindowsTest: the native switches scripted, and the log, report and message helpers.
#include "tests/games/gearloft/ui_travel/TravelWindowsTest.h"

#include "framework/kernel/core/MsgDispatcher.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/widgets/SDKExtension.h"

namespace Proj_Gearloft::testing {

// The scripted switches live in `open`, which the native query reads on each call, so a test can
// change an answer at any time after SetUp. Videos rewrites that set, then brings the two video
// services and the SDK manager's own states into line with it. The counting helpers only read what
// the log and the listeners have gathered since the test began.
void TravelWindowsTest::SetUp() {
    GearloftGameTest::SetUp();
    PLXSDKManager::nativeSwitchQuery = [this](SDKOpenFunction f) { return open.contains(f); };
}

int TravelWindowsTest::Lines(std::string_view text) {
    int n = 0;
    // A matching line adds one however often the text occurs in it.
    for (const auto& line : log().lines()) n += line.text.find(text) != std::string::npos;
    return n;
}

int TravelWindowsTest::Reports(const std::string& event) { return Lines("--label[" + event + "]"); }

void TravelWindowsTest::Listen(const std::string& key) {
    MsgDispatcher::AddEventListener(key, MsgDispatcher::EventHandler([this, key](const engine::BoxArray*) { ++sent[key]; }));
}

void TravelWindowsTest::Videos(bool on, bool ready) {
    open.clear();
    if (on) open.insert(SDKOpenFunction::AdsVideo);
    if (ready) open.insert(SDKOpenFunction::VideoIsReady);
    PLXSDKManager::services.isVideoReady = [ready] { return ready; };
    PLXSDKManager::services.isCanShowVideo = [on] { return on; };
    if (auto sdk = PLXSDKManager::Instance()) {
        sdk->SetSDKFunctionState(SDKOpenFunction::AdsVideo, on);
        sdk->SetSDKFunctionState(SDKOpenFunction::VideoIsReady, ready);
    }
}

}  // namespace Proj_Gearloft::testing
