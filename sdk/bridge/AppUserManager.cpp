#include "sdk/bridge/AppUserManager.h"

#include "engine/core/StaticState.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/log/CLog.h"
#include "sdk/bridge/AppUserAndroid.h"
#include "sdk/bridge/BridgeCall.h"

namespace GameFrame {

bool AppUserManager::IsShowShare() {
    return BridgeCall::Facade<bool>("isShowShare", "", [] { return AppUserAndroid::IsShowShare(); });
}

bool AppUserManager::ShowLogin() {
    return BridgeCall::Facade<bool>("showLogin", "", [] { return AppUserAndroid::ShowLogin(); });
}

void AppUserManager::LoginComStatic(int32_t inOrOut) {
    return BridgeCall::Facade<void>("loginComStatic", BridgeLog::Arg("inOrOut", inOrOut),
                                    [&] { return AppUserAndroid::LoginComStatic(inOrOut); });
}

bool AppUserManager::IsShowFeedback() {
    return BridgeCall::Facade<bool>("isShowFeedback", "", [] { return AppUserAndroid::IsShowFeedback(); });
}

void AppUserManager::ShowFeedback() {
    return BridgeCall::Facade<void>("showFeedback", "", [] { return AppUserAndroid::ShowFeedback(); });
}

void AppUserManager::ShowUpdateDalogStatic() {
    return BridgeCall::Facade<void>("showUpdateDalogStatic", "",
                                    [] { return AppUserAndroid::ShowUpdateDalogStatic(); });
}

bool AppUserManager::IsRequestLocationInEeaOrUnknownStatic() {
    return BridgeCall::Facade<bool>("isRequestLocationInEeaOrUnknownStatic", "",
                                    [] { return AppUserAndroid::IsRequestLocationInEeaOrUnknownStatic(); });
}

void AppUserManager::ShowGDPRDialogStatic() {
    return BridgeCall::Facade<void>("showGDPRDialogStatic", "",
                                    [] { return AppUserAndroid::ShowGDPRDialogStatic(); });
}

bool AppUserManager::IsShowEvaluate() {
    return BridgeCall::Facade<bool>("isShowEvaluate", "", [] { return AppUserAndroid::IsShowEvaluate(); });
}

bool AppUserManager::IsShowShare_Override() {
    return !AppSetting::IsVersionPackage && IsShowShare();
}

bool AppUserManager::ShowLogin_Override() {
    return !AppSetting::IsVersionPackage && ShowLogin();
}

void AppUserManager::ShowShare(const std::string& defaultTitle, const std::string& url) {
    CLog::Log("调用代理层share:" + defaultTitle + "," + url);
}

}  // namespace GameFrame

ENGINE_RESET_WITH_ENGINE(GameFrame::AppUserManager::ResetForTests)
