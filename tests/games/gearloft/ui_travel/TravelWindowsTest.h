#pragma once
// TravelWindowsTest: the Gearloft root running on the real assets, with helpers for the car
// show, travel and map windows: open a window by class and wait for its view, read report
// lines, script the video switches.
#include <map>
#include <set>
#include <string>

#include "sdk/widgets/SDKExtension.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"

namespace Proj_Gearloft::testing {

class TravelWindowsTest : public GearloftGameTest {
protected:
    void SetUp() override {
        GearloftGameTest::SetUp();
        PLXSDKManager::nativeSwitchQuery = [this](SDKOpenFunction f) { return open.contains(f); };
    }
    template <class W>
    std::shared_ptr<W> Open(engine::BoxArray args = {}) {
        auto ui = GameFrameEntry::GetModule<UIModule>();
        auto window = ui->Show<W>(std::move(args));
        EXPECT_TRUE(window);
        if (!window) return nullptr;
        EXPECT_TRUE(StepUntil([&] { return window->viewObject && window->IsVisible(); }, 300)) << "the view never loaded";
        StepFrames(2);
        return window;
    }
    template <class W>
    std::shared_ptr<W> Window() {
        return GameFrameEntry::GetModule<UIModule>()->GetUI<W>();
    }
    template <class W>
    bool Closed() {
        return StepUntil([this] { return !Window<W>(); }, 300);
    }
    int Lines(std::string_view text) {
        int n = 0;
        for (const auto& line : log().lines()) n += line.text.find(text) != std::string::npos;
        return n;
    }
    // Reports reach the analytics service as "--label[<event>]" (the native layer logs the call
    // a second time, without the dashes).
    int Reports(const std::string& event) { return Lines("--label[" + event + "]"); }
    void Listen(const std::string& key) {
        MsgDispatcher::AddEventListener(key, MsgDispatcher::EventHandler([this, key](const engine::BoxArray*) { ++sent[key]; }));
    }
    // Script the video switches: videos on and (optionally) one ready.
    void Videos(bool on, bool ready) {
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

    std::set<SDKOpenFunction> open;
    std::map<std::string, int> sent;
};

}  // namespace Proj_Gearloft::testing
