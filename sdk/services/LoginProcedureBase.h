#pragma once
// LoginProcedureBase: the login procedure a game derives when it wants accounts. It starts a
// login or an account switch on the native layer, shows a loading UI with a 30 s time-out,
// keeps the login state, the account type and the user's record, and moves the user's saved
// models between the phone and the server copy through its UserDataSync. Registered by
// InitLogin with AppUserManager, which routes the native answers here and calls UpdateLogin
// each frame; the saved models reach it as their LoginDataLink.
//
//   class GameLogin : public GameFrame::LoginProcedureBase {
//       void ShowLogdingUI() override {}
//       void CloseLogdingUI() override {}
//   };
//   login.InitLogin(true);
//   login.Login([](int kind, bool ok) { ... });
#include <cstdint>
#include <functional>
#include <string>

#include "engine/reflect/Reflect.h"
#include "framework/kernel/data/LoginDataLink.h"
#include "sdk/bridge/ILoginProcedure.h"
#include "sdk/bridge/UserDataSync.h"

namespace GameFrame {

enum class LoginState { Loging = -1, UnLogin = 0, Login = 1, UnAutoLogin = 2, TouristLogin = 3 };
REFLECT_ENUM(LoginState, "GameFrame.LoginState", Loging, UnLogin, Login, UnAutoLogin, TouristLogin)
enum class AccountType { Tourist = 0, AccountNumber = 1 };
REFLECT_ENUM(AccountType, "GameFrame.AccountType", Tourist, AccountNumber)

// The logged-in user's record, each field from the user-info key of the same name; type "0"
// marks a guest.
struct LoginUserData {
    std::string userId, userName, password, nickName, icon, phone, age, gender, email, type, openId, unionId,
        qq_vipLevel, qq_yellowVipLevel, city, province, country, lon, lat, app_version, app_name, plat, ext,
        deviceId;

    REFLECT_ROOT(LoginUserData, "GameFrame.LoginUserData", FIELD(userId), FIELD(userName), FIELD(password),
                 FIELD(nickName), FIELD(icon), FIELD(phone), FIELD(age), FIELD(gender), FIELD(email), FIELD(type),
                 FIELD(openId), FIELD(unionId), FIELD(qq_vipLevel), FIELD(qq_yellowVipLevel), FIELD(city),
                 FIELD(province), FIELD(country), FIELD(lon), FIELD(lat), FIELD(app_version), FIELD(app_name),
                 FIELD(plat), FIELD(ext), FIELD(deviceId))
};

class LoginProcedureBase : public ILoginProcedure, public LoginDataLink {
public:
    using LoginCallBack = std::function<void(int32_t loginKind, bool success)>;
    static constexpr float LoginTimeoutSeconds = 30.0f;

    LoginProcedureBase() = default;
    LoginProcedureBase(const LoginProcedureBase&) = delete;
    LoginProcedureBase& operator=(const LoginProcedureBase&) = delete;
    ~LoginProcedureBase() override;

    virtual void InitLogin(bool useFrameworkLoadingUI);
    virtual void Login(LoginCallBack callBack);
    virtual void ChangeLogin(LoginCallBack callBack);
    void UpdateLogin() override;
    virtual void ShowLogdingUI() = 0;
    virtual void CloseLogdingUI() = 0;

    GameFrame::AccountType AccountType() const { return accountType; }
    bool IsInstance() const override { return isInstance; }
    bool CanSendDataToServer() const override;
    const LoginUserData& LoginUser() const { return loginUser; }
    void SetLoginUser(LoginUserData record) { loginUser = std::move(record); }
    LoginState loginStateValue() const { return loginState; }
    bool IsLoging() const { return isLoging; }
    UserDataSync& userDataSync() { return userDataSync_; }

    LoginState RefreshLoginState();
    void RefreshAccountType();
    void RequestCloudData(const std::string& dataKey) override;
    void UploadCloudData(const std::string& dataKey, const std::string& value) override;
    void OnLoginResult(const std::string& code, const std::string& userInfo) override;
    void OnUploadCloudDataResult(const std::string& code, const std::string& key) override;
    void OnCloudDataResult(const std::string& code, const std::string& key, const std::string& info) override;

    // The account type of a state: AccountNumber exactly for Login.
    static GameFrame::AccountType AccountTypeOf(int32_t state);

protected:
    void StartLoginRequest();
    void FinishLogin();
    void ParseLoginUserInfo();
    void RestartLoginTimeout();

    GameFrame::AccountType accountType = GameFrame::AccountType::Tourist;
    bool isInstance = false;
    LoginState loginState = LoginState::UnLogin;
    LoginCallBack loginCallBack;
    bool isLoging = false;
    UserDataSync userDataSync_;
    LoginUserData loginUser;
    bool useFrameworkLoadingUI = false;
    int32_t loginKind = 0;
    float loginBeginTime = 0.0f;
    std::string newUserId;
};

}  // namespace GameFrame
