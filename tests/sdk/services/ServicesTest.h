#pragma once
// ServicesTest: the window module's world (UiTest) with the stand-in native layer installed
// (its defaults off unless a test turns them on), the SDK services installed as at launch,
// the framework's confirm dialog and loading mask, and helpers to drive the SDK object.
#include <memory>
#include <string>

#include "engine/core/StaticState.h"
#include "framework/kernel/data/DataManagerBase.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/lang/GameFrameWorkLang.h"
#include "framework/kernel/time/TimeModule.h"
#include "framework/ui/ConfirmTips.h"
#include "native/NativeLayer.h"
#include "sdk/bridge/AppUserManager.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/services/AdsManager.h"
#include "sdk/services/IapManager.h"
#include "sdk/services/ReportManager.h"
#include "sdk/services/SdkServices.h"
#include "tests/framework/ui/UiTest.h"

namespace GameFrame::testing {

class ServicesTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        InstallNative();
        UserDataPrefs::OnInit();
        GlobalData::isDebugBuildSource = [] { return true; };
        ConfirmTips::InstallTexts();
        SdkServices::Install();
    }
    void TearDown() override {
        DataManagerBase::loginProcedureSource.Clear();
        native.reset();
        UiTest::TearDown();
    }

    void InstallNative() {
        native = native::NativeLayer::Install(dataRoot().path() / "NativeSettings.json");
        native->DisableDefaults();
    }
    // The confirm dialog and the loading mask as views, packed with the UI root.
    void StartDialogs() {
        WriteUIRoot();
        auto button = [](const char* name) {
            return std::string(R"({"name":")") + name +
                   R"(","components":[{"type":"Image"},{"type":"Button"}],"children":[{"name":"label","components":[{"type":"Text"}]}]})";
        };
        Write("Resources/UI/ConfirmUI.prefab",
              R"({"name":"ConfirmUI","active":true,"children":[{"name":"content","components":[{"type":"Text"}]},)" +
                  button("btnTrue") + "," + button("btnFalse") + "," + button("btnReconnect") +
                  R"(],"outlets":[{"name":"btnTrue","object":"btnTrue"},{"name":"btnFalse","object":"btnFalse"},)"
                  R"({"name":"btnReconnect","object":"btnReconnect"},{"name":"content","object":"content"}]})");
        Write("Resources/UI/LoadingUI.prefab", R"({"name":"LoadingUI","components":[{"type":"Image"}]})");
        StartUI();
    }
    // Starts the SDK object with its service components.
    void StartSdk() {
        PLXSDKManager::InitSDK();
        StepFrames(1);
    }
    engine::Ref<AdsManager> ads() { return AdsManager::Instance(); }
    engine::Ref<IapManager> iap() { return IapManager::Instance(); }
    engine::Ref<PLXSDK::ReportManager> report() { return PLXSDK::ReportManager::Instance(); }

    // The open confirm dialog's text, or "" when none shows.
    std::string DialogText() {
        ConfirmTips* tips = ConfirmTips::Instance();
        if (!tips || !tips->confirmObject || !tips->confirmObject->activeSelf() || !tips->contentText) return "";
        return tips->contentText->text();
    }
    // Clicks the dialog's button: 0 btnTrue, 1 btnFalse, 2 btnReconnect.
    void ClickDialog(size_t index) { ConfirmTips::Instance()->buttons.at(index)->onClick.Invoke(); }
    bool LoadingShown() {
        ConfirmTips* tips = ConfirmTips::Instance();
        return tips && tips->loadingObject && tips->loadingObject->activeSelf();
    }
    // Frames that also drive the framework modules (timers), as the game roots do.
    void Run(float seconds) {
        const float end = engine::Time::unscaledTime() + seconds;
        while (engine::Time::unscaledTime() < end) {
            Frame();
            if (auto time = GameFrameEntry::HaveModule<TimeModule>()) time->Update(kFrame, kFrame);
        }
    }

    std::shared_ptr<native::NativeLayer> native;
};

}  // namespace GameFrame::testing
