#pragma once
// AppUserManager: the user-services facade on the bridge object: sharing, login at the app
// server with server copies of user data, feedback, the update and GDPR dialogs, the store
// rating, real-name certification, and the three login answers of the native layer, which
// it forwards to the registered login procedure. It also drives that procedure each frame,
// places the anti-addiction banner and holds the gate of the rating prompt.
//
//   AppUserManager::SetLoginProcedure(&procedure);   // the procedure, when it initialises
//   AppUserManager::LoginAppServerStatic();           // answered by loginAppServerCallback
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/android/MessageReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "sdk/bridge/IAntiAddiction.h"
#include "sdk/bridge/ILoginProcedure.h"
#include "framework/kernel/hook/Hook.h"

namespace GameFrame {

class AppUserManager : public engine::Behaviour, public engine::MessageReceiver {
public:
    static constexpr int32_t MaxShowEvaluateCount = 3;
    static constexpr const char* AntiAddictionResource = "AntiAddiction";

    // Where the banner goes: the window manager's message layer and its UI root rectangle.
    struct BannerPlace {
        engine::Ref<engine::Transform> parent;
        engine::Rect rect;
    };
    // The window module's "UIMessage" layer over its UI root's rectangle; none without windows.
    static std::optional<BannerPlace> WindowMessageLayer();

    AppUserManager();

    static engine::Ref<AppUserManager> Instance() { return instance_; }

    void Awake() override;
    void Update() override;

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
    static void LoginUploadUserDataStatic(const std::string& keyInfo, const std::string& valueInfo);
    static void LoginGetUserDataStatic(const std::string& keyInfo);
    static std::optional<std::string> LoginGetCurrentUserInfo();
    static void LoginDismissDialog();

    // IsShowShare and ShowLogin, closed in a version package without asking.
    static bool IsShowShare_Override();
    static bool ShowLogin_Override();
    // Shares "EnShare" (or defaultTitle) followed by the native share link; url is only logged.
    static void ShowShare(const std::string& defaultTitle, const std::string& url);

    // The rating-prompt gate and its running-time threshold in seconds.
    static bool ShowEvaluate_M();
    static void SetFirstEvaluateTimes(float tiems) { FirstEvaluateTimes = tiems; }
    static inline float FirstEvaluateTimes = 0.0f;
    // Shows the rating window; false when no window could be shown. Installed by the launcher's
    // FrameworkServices::Install (app/launch); tests put their own window in its place.
    static inline Hook<bool()> showEvaluateWindow{"AppUserManager::showEvaluateWindow", HookOwner::App};

    void ShowAntiAddiction(bool IsTop, float OffsetY, const std::string& ContentCorlor,
                           const std::string& txtContent);
    void CloseAntiAddiction();
    const engine::Ref<engine::GameObject>& AntiAddictionObject() const { return antiAddictionObject_; }

    // The running login procedure, or null. Registering replaces the earlier one.
    static ILoginProcedure* LoginProcedure() { return loginProcedure_; }
    static void SetLoginProcedure(ILoginProcedure* procedure) { loginProcedure_ = procedure; }
    // Forgets the procedure when it is the registered one.
    static void ForgetLoginProcedure(const ILoginProcedure* procedure);

    // Native callbacks.
    void loginAppServerCallback(const std::string& data);
    void loginUploadUserDataCallback(const std::string& data);
    void loginGetUserDataCallback(const std::string& data);

    // The log forms of a server key (its user part hidden) and of a save text (its length).
    static std::string LogKey(const std::string& keyInfo);
    static std::string LogValue(const std::string& valueInfo);

    static void ResetForTests();

private:
    IAntiAddiction* Banner() const;

    static inline engine::Ref<AppUserManager> instance_;
    static inline ILoginProcedure* loginProcedure_ = nullptr;
    engine::Ref<engine::GameObject> antiAddictionObject_;
};

}  // namespace GameFrame
