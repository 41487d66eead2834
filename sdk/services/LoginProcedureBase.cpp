/*
 * Runs a login or an account switch from request to callback, and passes saved data between
 * userDataSync_ and AppUserManager. StartLoginRequest opens the wait, OnLoginResult re-reads the
 * state and the user record and hands the user change to userDataSync_, and FinishLogin ends the
 * wait and reports to loginCallBack. UpdateLogin watches the time-out in between. InitLogin has to
 * come first, since it registers the object and loads the initial state. The account type is
 * derived from loginState, so the two are refreshed together, state first.
 */
#include "sdk/services/LoginProcedureBase.h"

#include "engine/core/Time.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/lang/GameFrameWorkLang.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/ConfirmTips.h"
#include "sdk/bridge/AppUserManager.h"
#include "sdk/bridge/Util.h"

namespace GameFrame {
namespace {

float Now() {
    return engine::Time::time();
}

std::string StateName(LoginState state) {
    return engine::EnumName(state);
}

// The user-info text with the value of its password entry left out.
std::string WithoutPassword(const std::string& userInfo) {
    // Drops what lies between the first '=' after the key and the next ',' or '}', or the end of
    // the text if neither follows: "{password=abc,type=1}" becomes "{password=,type=1}".
    const size_t key = userInfo.find("password");
    if (key == std::string::npos) return userInfo;
    const size_t equals = userInfo.find('=', key);
    if (equals == std::string::npos) return userInfo;
    size_t end = userInfo.find_first_of(",}", equals);
    if (end == std::string::npos) end = userInfo.size();
    return userInfo.substr(0, equals + 1) + userInfo.substr(end);
}

}  // namespace

LoginProcedureBase::~LoginProcedureBase() {
    // Its reconnect dialog calls back into this procedure.
    if (isLoging) ConfirmTips::CloseConfirm();
}

AccountType LoginProcedureBase::AccountTypeOf(int32_t state) {
    return state == static_cast<int32_t>(LoginState::Login) ? AccountType::AccountNumber : AccountType::Tourist;
}

void LoginProcedureBase::InitLogin(bool useFrameworkLoadingUI_) {
    useFrameworkLoadingUI = useFrameworkLoadingUI_;
    AppUserManager::SetLoginProcedure(this);
    // Emptied first because ParseLoginUserInfo leaves the record untouched when there is no user
    // text.
    loginUser = LoginUserData{};
    RefreshLoginState();
    RefreshAccountType();
    ParseLoginUserInfo();
    // Set last, so on a first call CanSendDataToServer stays false until the state and the record
    // are loaded.
    isInstance = true;
}

bool LoginProcedureBase::CanSendDataToServer() const {
    return isInstance && accountType == AccountType::AccountNumber;
}

LoginState LoginProcedureBase::RefreshLoginState() {
    const int32_t state = AppUserManager::LoginServerStateStatic();
    // A value outside the known states reads as not logged in: a guest.
    loginState = state >= -1 && state <= 3 ? static_cast<LoginState>(state) : LoginState::UnLogin;
    return loginState;
}

void LoginProcedureBase::RefreshAccountType() {
    accountType = AccountTypeOf(static_cast<int32_t>(loginState));
}

void LoginProcedureBase::ParseLoginUserInfo() {
    std::optional<std::string> text = AppUserManager::LoginGetCurrentUserInfo();
    // An absent or empty text, or one that parses to no entries, keeps the record as it was.
    if (!text || text->empty()) return;
    std::map<std::string, std::string> info = Util::DataParseUserInfo(*text);
    if (info.empty()) return;
    const engine::TypeInfo& type = engine::TypeOf<LoginUserData>();
    // A field whose key is absent is emptied, so nothing of the previous user remains. The cast
    // below requires each reflected field of LoginUserData to be a std::string.
    for (const engine::FieldInfo& field : type.Fields()) {
        auto it = info.find(field.Name());
        *static_cast<std::string*>(field.Address(&loginUser)) = it == info.end() ? std::string() : it->second;
    }
}

void LoginProcedureBase::Login(LoginCallBack callBack) {
    // Kind 0 makes FinishLogin judge success by the account type.
    loginKind = 0;
    CLog::LogFrame("Login:当前的登陆状态=" + StateName(loginState));
    loginCallBack = std::move(callBack);
    StartLoginRequest();
}

void LoginProcedureBase::ChangeLogin(LoginCallBack callBack) {
    loginCallBack = std::move(callBack);
    // Kind 1 makes FinishLogin judge success by newUserId instead.
    loginKind = 1;
    CLog::LogFrame("Login:开始切换登陆");
    if (loginState == LoginState::Login || loginState == LoginState::TouristLogin) {
        StartLoginRequest();
        return;
    }
    CLog::LogFrame("Login:只有登陆了账号或者游客状态才能发起切换登陆=" + StateName(loginState));
}

void LoginProcedureBase::StartLoginRequest() {
    isLoging = true;
    // Restarted with each request, otherwise UpdateLogin would measure the time-out from an
    // earlier login.
    loginBeginTime = Now();
    if (useFrameworkLoadingUI) {
        ConfirmTips::ShowLoadingUI();
    } else {
        ShowLogdingUI();
    }
    AppUserManager::LoginAppServerStatic();
}

void LoginProcedureBase::RestartLoginTimeout() {
    loginBeginTime = Now();
}

void LoginProcedureBase::UpdateLogin() {
    // A login begun at 12.0 brings up the dialog on the first update after 42.0. isLoging stays
    // true, so a late answer can still finish the login.
    if (isLoging && Now() > loginBeginTime + LoginTimeoutSeconds) {
        // Far in the future: the dialog shows once until the player asks to wait again.
        loginBeginTime = Now() + 9999999.0f;
        ConfirmTips::ShowConfirm(GameFrameWorkLang::Get(GameFrameWorkLangKey::Login_LoginTimeOut),
                                 GameFrameWorkLangKey::Login_Reconnect,
                                 ConfirmTips::Callback(this, &LoginProcedureBase::RestartLoginTimeout));
    }
    // Received data is applied only for an account; a guest's update skips it.
    if (accountType == AccountType::AccountNumber) userDataSync_.ApplyReceivedData();
}

void LoginProcedureBase::OnLoginResult(const std::string& code, const std::string& userInfo) {
    CLog::LogFrame("Login:登陆回调 code[" + code + "] userInfo[" + WithoutPassword(userInfo) + "]");
    RefreshLoginState();
    RefreshAccountType();
    // Read before ParseLoginUserInfo overwrites the record, because it describes the user being
    // left.
    const bool wasGuest = loginUser.type == "0";
    ParseLoginUserInfo();
    if (code == "0" || code == "3") {
        newUserId.clear();
        // The login finishes through the callback given to SwitchUser, so the loading UI stays up
        // until that callback runs.
        userDataSync_.SwitchUser("", !wasGuest, [this] { FinishLogin(); });
    } else if (code == "1" || code == "2") {
        CLog::Log("Login:当前用户ID=[" + loginUser.userId + "]");
        // Kept for FinishLogin, where a filled id means that an account switch succeeded.
        newUserId = loginUser.userId;
        userDataSync_.SwitchUser(loginUser.userId, !wasGuest, [this] { FinishLogin(); });
    } else if (code == "4") {
        // No user change here: a switch (kind 1) reports failure, while a plain login still goes
        // by the account type.
        newUserId.clear();
        FinishLogin();
    }
}

void LoginProcedureBase::FinishLogin() {
    isLoging = false;
    ConfirmTips::CloseConfirm();
    if (useFrameworkLoadingUI) {
        ConfirmTips::CloseLoadingUI();
    } else {
        CloseLogdingUI();
    }
    bool success = false;
    if (loginKind == 0) success = accountType == AccountType::AccountNumber;
    if (loginKind == 1) success = !newUserId.empty();
    // Called after the wait has been closed. The callback and loginKind stay stored, so a login
    // restarted by a cloud answer with code "2" reports through them again.
    if (loginCallBack) loginCallBack(loginKind, success);
}

void LoginProcedureBase::RequestCloudData(const std::string& dataKey) {
    // The server key combines the data key with the current user id, so the same data key is
    // requested per user.
    AppUserManager::LoginGetUserDataStatic(DataManagerHelper::MakeServerKey(dataKey, userDataSync_.currentUserId()));
}

void LoginProcedureBase::UploadCloudData(const std::string& dataKey, const std::string& value) {
    AppUserManager::LoginUploadUserDataStatic(DataManagerHelper::MakeServerKey(dataKey, userDataSync_.currentUserId()),
                                              value);
    userDataSync_.BumpDataVersion(dataKey);
}

void LoginProcedureBase::OnUploadCloudDataResult(const std::string& code, const std::string& key) {
    CLog::LogFrame("Login:上传数据回调  code[" + code + "] key[" + AppUserManager::LogKey(key) + "]");
    if (code == "2") {
        StartLoginRequest();
    } else if (code == "1") {
        userDataSync_.OnUploadConfirmed(key);
    } else if (code == "3") {
        // Code "3" re-reads the login state and changes the user without a finish callback, as no
        // login request is being completed here.
        RefreshLoginState();
        RefreshAccountType();
        userDataSync_.SwitchUser("", false, nullptr);
    }
}

void LoginProcedureBase::OnCloudDataResult(const std::string& code, const std::string& key, const std::string& info) {
    CLog::LogFrame("Login:下拉数据回调  code[" + code + "] key[" + AppUserManager::LogKey(key) + "]  info[" +
                   AppUserManager::LogValue(info) + "]");
    // Code "2" starts a new login and leaves the answer's data unused.
    if (code == "2") {
        StartLoginRequest();
        return;
    }
    if (code == "1") {
        userDataSync_.OnServerData(key, info);
    } else if (code == "3") {
        RefreshLoginState();
        RefreshAccountType();
        userDataSync_.SwitchUser("", false, nullptr);
    }
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::LoginUserData)
