#pragma once
// AppUserAndroid: the user-services calls on GameActHelper, one per Java method.
#include <cstdint>
#include <optional>
#include <string>

namespace GameFrame {

class AppUserAndroid {
public:
    static bool IsShowShare();
    static bool ShowLogin();
    static void LoginComStatic(int32_t inOrOut);
    static bool IsShowFeedback();
    static void ShowFeedback();
    static void ShowUpdateDalogStatic();
    static bool IsRequestLocationInEeaOrUnknownStatic();
    static void ShowGDPRDialogStatic();
    static bool IsShowEvaluate();
};

}  // namespace GameFrame
