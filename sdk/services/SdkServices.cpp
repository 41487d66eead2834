/*
 * Fills the static function slots of the bridge, the rating window, the data layer, the tracking
 * entry and the window reports with lambdas that call the concrete services. Those layers
 * therefore reach ads, purchases and analytics through the slots alone. The lambdas capture
 * nothing and look their manager up when called, so installing needs no manager to exist yet.
 */
#include "sdk/services/SdkServices.h"

#include "framework/kernel/data/DataManagerBase.h"
#include "framework/ui/UIReportHooks.h"
#include "sdk/bridge/AppUserManager.h"
#include "sdk/bridge/EvaluateUI.h"
#include "sdk/bridge/IDFAHelper.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/services/AdsManager.h"
#include "sdk/services/IapManager.h"
#include "sdk/services/IapProcedureBase.h"
#include "sdk/services/ReportManager.h"

namespace GameFrame {

void SdkServices::Install() {
    // A reference to the shared static hooks, so the assignments below take effect directly.
    // Installing again just replaces the slots.
    PLXSDKManager::ServiceHooks& hooks = PLXSDKManager::services;
    // The three add hooks create nothing here; the component is added when the bridge runs the
    // hook with its own object.
    hooks.addAdsManager = [](PLXSDKManager& sdk) { sdk.AddSdkComponent<AdsManager>(); };
    hooks.addIapManager = [](PLXSDKManager& sdk) { sdk.AddSdkComponent<IapManager>(); };
    hooks.addReportManager = [](PLXSDKManager& sdk) { sdk.AddSdkComponent<PLXSDK::ReportManager>(); };
    hooks.isCanShowVideo = [] { return AdsManager::IsCanShowVideo(); };
    hooks.isVideoReady = [] { return AdsManager::isVideoReady(); };
    hooks.isSupportPay = [] { return IapManager::IsSupportPayStatic(); };
    hooks.isNeedRestore = [] { return IapManager::IsNeedResotreStatic(); };
    // The running game's procedure shows its waiting UI; without one the platform is asked alone.
    hooks.startRestore = [] {
        // The procedure is looked up at each request, so the choice follows whichever one is
        // registered at that moment.
        if (IapProcedureBase* procedure = IapManager::IapProcedure()) {
            procedure->RequestRestore();
        } else {
            IapManager::StartRestoreStatic();
        }
    };
    hooks.initReportManager = [] {
        // The hooks that work on a manager instance test it first and do nothing while there is
        // none.
        if (auto report = PLXSDK::ReportManager::Instance()) report->InitReportManager();
    };
    hooks.notifyScreenSizeChanged = [] {
        if (auto ads = AdsManager::Instance()) ads->NotifyScreenSizeChanged();
    };
    hooks.setOpenAdsReport = [](bool open) {
        if (auto ads = AdsManager::Instance()) ads->IsOpenAdsRepory = open;
    };
    // The rating window's showings and answers are counter events.
    EvaluateUI::reportEvent = [](const std::string& key, const std::string& label) {
        if (auto report = PLXSDK::ReportManager::Instance()) report->ReportEvent(key, label, 0);
    };
    // A logged-in real account's saves go to the server copy through the registered procedure.
    DataManagerBase::loginProcedureSource = []() -> LoginDataLink* {
        // The cast yields null when there is no login procedure or when the registered one does
        // not implement LoginDataLink, so the caller must be ready for null.
        return dynamic_cast<LoginDataLink*>(AppUserManager::LoginProcedure());
    };
    // The tracking entry's reports go out once per install.
    IDFAHelper::reportEventOnlyOnce = [](const std::string& event, const std::string& label) {
        PLXSDK::ReportManager::OnEventOnlyOnce(event, label);
    };
    UIReportHooks::openUI = [](const std::string& ui, const std::string& mode, const std::string& lastUi,
                               const std::string& lastMode) {
        if (auto report = PLXSDK::ReportManager::Instance()) report->NewReportOpenUI(ui, mode, lastUi, lastMode);
    };
    UIReportHooks::closeUI = [](const std::string& ui, int milliseconds, const std::string& mode) {
        if (auto report = PLXSDK::ReportManager::Instance()) report->NewReportCloseUI(ui, milliseconds, mode);
    };
}

}  // namespace GameFrame
