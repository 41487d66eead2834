/*
 * Forwards user-service requests to static methods of the Java helper class that
 * AndroidClass::GameActHelper() returns. A call normally goes through BridgeCall::Java, which
 * writes the argument text to the log, passes the real arguments on and logs any result. The class
 * keeps no state and doesn't check AppSetting::IsIgnoreSDK; AppUserManager makes that check before
 * it calls in here. Login and user-data requests return nothing useful at once, as their answers
 * come back later through AppUserManager's callbacks.
 */
#include "sdk/bridge/AppUserAndroid.h"

#include "sdk/bridge/AndroidClass.h"
#include "sdk/bridge/AppUserManager.h"
#include "sdk/bridge/BridgeCall.h"

namespace GameFrame {

bool AppUserAndroid::IsShowShare() {
    // The method name is looked up on the Java side at run time, so a renamed Java method breaks
    // this call without a compile error. The empty last argument means there are no arguments to
    // log.
    return BridgeCall::Java<bool>(AndroidClass::GameActHelper(), "isShowShare", "");
}

int32_t AppUserAndroid::GetShareMode() {
    return BridgeCall::Java<int32_t>(AndroidClass::GameActHelper(), "getShareMode", "");
}

void AppUserAndroid::ShareImage(const std::string& title, const std::string& content, const std::string& url,
                                const std::string& imgFile) {
    // The text built from BridgeLog::Arg is for the log alone. The four values after it go to Java
    // by position, so their order has to match the Java parameters.
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "shareImage",
                                  BridgeLog::Arg("title", title) + BridgeLog::Arg("content", content) +
                                      BridgeLog::Arg("url", url) + BridgeLog::Arg("imgFile", imgFile),
                                  title, content, url, imgFile);
}

void AppUserAndroid::ShareText(const std::string& title, const std::string& content, const std::string& url) {
    return BridgeCall::Java<void>(
        AndroidClass::GameActHelper(), "shareText",
        BridgeLog::Arg("title", title) + BridgeLog::Arg("content", content) + BridgeLog::Arg("url", url), title,
        content, url);
}

std::optional<std::string> AppUserAndroid::GetShareUrl() {
    // A null answer stays nullopt for the caller, but the log writes it as empty brackets, the
    // same as an empty text.
    return BridgeCall::Java<std::optional<std::string>>(AndroidClass::GameActHelper(), "getShareUrl", "");
}

bool AppUserAndroid::ShowLogin() {
    return BridgeCall::Java<bool>(AndroidClass::GameActHelper(), "showLogin", "");
}

void AppUserAndroid::LoginComStatic(int32_t inOrOut) {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "loginComStatic",
                                  BridgeLog::Arg("inOrOut", inOrOut), inOrOut);
}

bool AppUserAndroid::IsShowFeedback() {
    return BridgeCall::Java<bool>(AndroidClass::GameActHelper(), "isShowFeedback", "");
}

void AppUserAndroid::ShowFeedback() {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "showFeedback", "");
}

void AppUserAndroid::ShowUpdateDalogStatic() {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "showUpdateDalogStatic", "");
}

bool AppUserAndroid::IsRequestLocationInEeaOrUnknownStatic() {
    return BridgeCall::Java<bool>(AndroidClass::GameActHelper(), "isRequestLocationInEeaOrUnknownStatic", "");
}

void AppUserAndroid::ShowGDPRDialogStatic() {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "showGDPRDialogStatic", "");
}

bool AppUserAndroid::IsShowEvaluate() {
    return BridgeCall::Java<bool>(AndroidClass::GameActHelper(), "isShowEvaluate", "");
}

int32_t AppUserAndroid::GetEvaluateMode() {
    return BridgeCall::Java<int32_t>(AndroidClass::GameActHelper(), "getEvaluateMode", "");
}

void AppUserAndroid::ShowEvaluate() {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "showEvaluate", "");
}

void AppUserAndroid::CheckNeedCertification() {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "checkNeedCertification", "");
}

void AppUserAndroid::ShowCertification() {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "showCertification", "");
}

int32_t AppUserAndroid::LoginServerStateStatic() {
    return BridgeCall::Java<int32_t>(AndroidClass::GameActHelper(), "loginServerStateStatic", "");
}

void AppUserAndroid::LoginAppServerStatic() {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "loginAppServerStatic", "");
}

void AppUserAndroid::LoginUploadUserDataStatic(const std::string& keyInfo, const std::string& valueInfo) {
    // Java receives the full key and value; only the log text is shortened.
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "loginUploadUserDataStatic",
                                  AppUserManager::LogKey(keyInfo) + AppUserManager::LogValue(valueInfo), keyInfo,
                                  valueInfo);
}

void AppUserAndroid::LoginGetUserDataStatic(const std::string& keyInfo) {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "loginGetUserDataStatic",
                                  AppUserManager::LogKey(keyInfo), keyInfo);
}

std::optional<std::string> AppUserAndroid::LoginGetCurrentUserInfo() {
    // Written out by hand because BridgeCall::Java would also log the result through JavaResult.
    // The call line is still logged, without the user record.
    BridgeLog::JavaCall("loginGetCurrentUserInfo");
    return AndroidClass::GameActHelper().CallStatic<std::optional<std::string>>("loginGetCurrentUserInfo");
}

void AppUserAndroid::LoginDismissDialog() {
    return BridgeCall::Java<void>(AndroidClass::GameActHelper(), "loginDismissDialog", "");
}

}  // namespace GameFrame
