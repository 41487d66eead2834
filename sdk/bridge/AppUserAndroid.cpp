#include "sdk/bridge/AppUserAndroid.h"

#include "sdk/bridge/AndroidClass.h"
#include "sdk/bridge/BridgeCall.h"

namespace GameFrame {

bool AppUserAndroid::IsShowShare() {
    return BridgeCall::Java<bool>(AndroidClass::GameActHelper(), "isShowShare", "");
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

}  // namespace GameFrame
