#pragma once
// AppUserManager: the user-services facade on the bridge object. Here the operations the
// feature switches and the launcher use: share, login, feedback, GDPR, rating switches and
// the update dialog, each logged and answered by the native layer (its default while the
// native layer is off).
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace GameFrame {

class AppUserManager : public engine::Behaviour {
public:
    static engine::Ref<AppUserManager> Instance() { return instance_; }

    void Awake() override { instance_ = SelfRef<AppUserManager>(); }

    static bool IsShowShare();
    static bool ShowLogin();
    static void LoginComStatic(int32_t inOrOut);
    static bool IsShowFeedback();
    static void ShowFeedback();
    static void ShowUpdateDalogStatic();
    static bool IsRequestLocationInEeaOrUnknownStatic();
    static void ShowGDPRDialogStatic();
    static bool IsShowEvaluate();

    // IsShowShare and ShowLogin, closed in a version package.
    static bool IsShowShare_Override();
    static bool ShowLogin_Override();
    static void ShowShare(const std::string& defaultTitle, const std::string& url);

    static void ResetForTests() { instance_ = nullptr; }

private:
    static inline engine::Ref<AppUserManager> instance_;
};

}  // namespace GameFrame
