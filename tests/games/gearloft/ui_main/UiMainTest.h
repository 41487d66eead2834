#pragma once
// UiMainTest: Gearloft running on the real assets with the native switches scripted, and helpers
// to open the main-screen windows, count log lines and listen to messages.
#include <map>
#include <set>

#include "games/gearloft/ui/MainSceneFunUI.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"

namespace Proj_Gearloft::testing {

class UiMainTest : public GearloftGameTest {
protected:
    void SetUp() override {
        GearloftGameTest::SetUp();
        PLXSDKManager::nativeSwitchQuery = [this](SDKOpenFunction f) { return open.contains(f); };
    }
    static std::shared_ptr<UIModule> Ui() { return GameFrameEntry::GetModule<UIModule>(); }
    static std::shared_ptr<UI::MainSceneFunUI> Bar() { return Ui()->GetUI<UI::MainSceneFunUI>(); }
    template <class T>
    std::shared_ptr<T> OpenWindow(engine::BoxArray args = {}) {
        auto window = Ui()->Show<T>(std::move(args));
        EXPECT_TRUE(StepUntil([&] { return window && window->viewObject; }));
        StepFrames(40);  // past the opening fade
        return window;
    }
    bool IsOpen(const std::string& name) { return Ui()->GetUI(name) != nullptr; }
    bool Closed(const std::string& name) { return StepUntil([&] { return !IsOpen(name); }, 300); }
    int Lines(std::string_view text) {
        int n = 0;
        for (const auto& line : log().lines()) n += line.text.find(text) != std::string::npos;
        return n;
    }
    // Counts the messages sent under `key` and keeps the last payload.
    void Listen(const std::string& key) {
        MsgDispatcher::AddEventListener(key, MsgDispatcher::EventHandler([this, key](const engine::BoxArray* a) {
            ++sent[key];
            last[key] = a ? *a : engine::BoxArray{};
        }));
    }
    void Video(bool on) {
        if (on) {
            open.insert(SDKOpenFunction::AdsVideo);
            open.insert(SDKOpenFunction::VideoIsReady);
        } else {
            open.erase(SDKOpenFunction::AdsVideo);
            open.erase(SDKOpenFunction::VideoIsReady);
        }
        PLXSDKManager::Instance()->SetSDKFunctionState(SDKOpenFunction::AdsVideo, on);
        PLXSDKManager::Instance()->SetSDKFunctionState(SDKOpenFunction::VideoIsReady, on);
        PLXSDKManager::services.isVideoReady = [on] { return on; };
    }

    std::set<SDKOpenFunction> open;
    std::map<std::string, int> sent;
    std::map<std::string, engine::BoxArray> last;
};

}  // namespace Proj_Gearloft::testing
