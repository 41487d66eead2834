// UiMainTest: the native switches scripted, and the window, log and message helpers.
#include "tests/games/gearloft/ui_main/UiMainTest.h"

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "games/gearloft/ui/MainSceneFunUI.h"
#include "sdk/bridge/PLXSDKManager.h"

namespace Proj_Gearloft::testing {

// Scripts what the native side answers and gives tests a record of what the game did. The query
// installed here reads `open` at each call, so changing the set changes later answers. Video keeps
// that set, the manager's states and the ready service in step. Listen fills `sent` and `last`, so
// it must be called before the message to be counted.
void UiMainTest::SetUp() {
    GearloftGameTest::SetUp();
    PLXSDKManager::nativeSwitchQuery = [this](SDKOpenFunction f) { return open.contains(f); };
}

std::shared_ptr<UIModule> UiMainTest::Ui() { return GameFrameEntry::GetModule<UIModule>(); }

std::shared_ptr<UI::MainSceneFunUI> UiMainTest::Bar() { return Ui()->GetUI<UI::MainSceneFunUI>(); }

bool UiMainTest::IsOpen(const std::string& name) { return Ui()->GetUI(name) != nullptr; }

bool UiMainTest::Closed(const std::string& name) { return StepUntil([&] { return !IsOpen(name); }, 300); }

int UiMainTest::Lines(std::string_view text) {
    int n = 0;
    // The comparison adds 0 or 1, so a line holding the text twice counts once.
    for (const auto& line : log().lines()) n += line.text.find(text) != std::string::npos;
    return n;
}

void UiMainTest::Listen(const std::string& key) {
    MsgDispatcher::AddEventListener(key, MsgDispatcher::EventHandler([this, key](const engine::BoxArray* a) {
        ++sent[key];
        // A null payload is stored as an empty array, so an older payload never lingers.
        last[key] = a ? *a : engine::BoxArray{};
    }));
}

void UiMainTest::Video(bool on) {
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

}  // namespace Proj_Gearloft::testing
