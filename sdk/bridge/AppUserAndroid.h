#pragma once
// AppUserAndroid: the user-services calls on GameActHelper, one per Java method.
#include <cstdint>
#include <optional>
#include <string>

namespace GameFrame {

class AppUserAndroid {
public:
    static bool IsShowShare();
    static int32_t GetShareMode();
    static void ShareImage(const std::string& title, const std::string& content, const std::string& url,
                           const std::string& imgFile);
    static void ShareText(const std::string& title, const std::string& content, const std::string& url);
    static std::optional<std::string> GetShareUrl();
    static bool ShowLogin();
    static void LoginComStatic(int32_t inOrOut);
    static bool IsShowFeedback();
    static void ShowFeedback();
    static void ShowUpdateDalogStatic();
    static bool IsRequestLocationInEeaOrUnknownStatic();
    static void ShowGDPRDialogStatic();
    static bool IsShowEvaluate();
    static int32_t GetEvaluateMode();
    static void ShowEvaluate();
    static void CheckNeedCertification();
    static void ShowCertification();
    static int32_t LoginServerStateStatic();
    static void LoginAppServerStatic();
    // Server keys carry the user id and values are save texts: the log lines show neither
    // (see AppUserManager::LogKey).
    static void LoginUploadUserDataStatic(const std::string& keyInfo, const std::string& valueInfo);
    static void LoginGetUserDataStatic(const std::string& keyInfo);
    // The user record is not logged.
    static std::optional<std::string> LoginGetCurrentUserInfo();
    static void LoginDismissDialog();
};

}  // namespace GameFrame
