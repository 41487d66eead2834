#include "app/launch/FrameworkServices.h"

#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/GameFrameHooks.h"
#include "framework/kernel/data/DataHooks.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/input/InputManager.h"
#include "framework/kernel/lang/GameFrameWorkLang.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/time/TimeModule.h"
#include "framework/resources/files/Utility.h"
#include "framework/ui/ClickIsOverUI.h"
#include "framework/ui/audio/AudioHooks.h"
#include "framework/ui/widgets/UILangSource.h"
#include "framework/ui/ConfirmTips.h"
#include "framework/ui/TransitionAnima.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/UIViewTypes.h"
#include "sdk/bridge/BridgeViewTypes.h"
#include "sdk/bridge/EvaluateUI.h"
#include "sdk/services/ReportManager.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/AppUserManager.h"
#include "sdk/bridge/PermissionMgr.h"
#include "sdk/bridge/SDKToolManager.h"
#include "framework/kernel/data/DataManagerBase.h"
#include "sdk/widgets/SDKExtension.h"
#include "sdk/widgets/VideoBtnViews.h"
#include "sdk/services/AdsManager.h"
#include "sdk/services/SdkServices.h"

namespace GameFrame {

void FrameworkServices::Install() {
    InstallDataHooks();
    // Views are built with every framework and bridge component, and find the assets they name.
    UIViewTypes::InstallViewBuilder();
    BridgeViewTypes::Register();
    // The rating gate shows the rating window, whose showings and answers are counter events.
    EvaluateUI::InstallRatingWindow();
    GameFrameHooks& hooks = GameFrameHooks::Current();
    hooks.hideTransition = [](engine::Action<> onDone) { TransitionAnima::I()->Hide(onDone); };
    hooks.hideBanner = [] {
        if (AdsManager::Instance()) AdsManager::HideBanner();
    };
    hooks.isGameHomeVorixEngine = [] { return SDKToolManager::IsGameHomeVorixEngine(); };
    hooks.tryRequestPermissions = [](int times, float seconds) { PermissionMgr::TryRequestPermissions(times, seconds); };
    hooks.clearPermissions = [] { PermissionMgr::ClearPermissions(); };
    hooks.showUpdateDialog = [] { AppUserManager::ShowUpdateDalogStatic(); };
    // Leaving a game drops the input manager's listeners (when it was made).
    hooks.clearInputCallbacks = [] { InputManager::ShutdownIfMade(); };
    LangModule::systemLanguageProvider = [] { return AppInfoManager::GetSystemLanguage(); };
    ClickIsOverUI::InstallHook();
    ConfirmTips::InstallTexts();
    // One-shot sounds play through the native sound player.
    AudioHooks& audio = AudioHooks::Get();
    audio.preloadEffect = [](const std::string& paths) { SDKToolManager::PreloadEffect(paths); };
    audio.playEffect = [](const std::string& path, bool loop, float pitch, float pan, float gain) {
        return SDKToolManager::PlayEffect(path, loop, pitch, pan, gain);
    };
    audio.stopEffect = [](int soundId) { SDKToolManager::StopEffect(soundId); };
    audio.setEffectsVolume = [](float volume) { SDKToolManager::SetEffectsVolume(volume); };
    audio.end = [] { SDKToolManager::End(); };
    // Localised texts and images read the running game's language module.
    UILangSource::Set(
        [](const std::string& key) {
            auto lang = GameFrameEntry::GetModule<LangModule>();
            return lang ? lang->Get(key) : key;
        },
        [](const std::string& key) {
            auto lang = GameFrameEntry::GetModule<LangModule>();
            return lang ? lang->GetImageData(key) : std::vector<std::string>{};
        });
    // A language change refreshes every localised text and image of the windows.
    LangModule::refreshLang = [] {
        if (auto ui = GameFrameEntry::GetModule<UIModule>()) ui->RefreshLang();
    };
    AppSetting::platformNameProvider = [] { return AssetBundles::Utility::GetPlatformName().value_or(""); };
    GlobalData::daysSinceFirstLaunchSource = [] { return SDKToolManager::GetDaysByFirstLaunch(); };
    GlobalData::isDebugBuildSource = [] { return SDKToolManager::IsDebugVer(); };
    // Real-time loop timers stand still while a video plays.
    TimeModule::SetLookVideoQuery([] { return GlobalData::IsLookVideo(); });
    // Ads, purchases and analytics on the bridge object; window reports to analytics.
    SdkServices::Install();
    VideoBtnViews::Register();
    GlobalData::isVideoSwitchOpenSource = [] { return SDKExtension::IsOpen(SDKOpenFunction::AdsVideo); };
}

}  // namespace GameFrame
