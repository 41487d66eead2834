/*
 * Puts a facade in front of AppUserAndroid and adds the parts that need game state: login
 * forwarding, the anti-addiction banner and the rating gate. Requests pass through
 * BridgeCall::Facade, which runs the Android lambda only while AppSetting::IsIgnoreSDK is false.
 * Answers to login requests arrive later as named messages carrying JSON, which the callbacks take
 * apart and hand to the registered ILoginProcedure. That pointer is static and not owned, so the
 * procedure's destructor has to clear it. The banner belongs to the instance and exists only after
 * Awake has loaded it.
 */
#include "sdk/bridge/AppUserManager.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/cs/Format.h"
#include "framework/ui/EUINode.h"
#include "framework/ui/UIModule.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/log/CLog.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/AppUserAndroid.h"
#include "sdk/bridge/BridgeCall.h"
#include "sdk/bridge/BridgeLog.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/bridge/SDKToolManager.h"
#include "sdk/bridge/Util.h"

namespace GameFrame {

// Clears the registration so that Update and the login callbacks don't reach a destroyed
// procedure.
ILoginProcedure::~ILoginProcedure() {
    AppUserManager::ForgetLoginProcedure(this);
}

namespace {

// The payload's fields as text, "" for a missing key or a payload that is not a JSON object.
// The payload is not logged: it carries user records and save texts.
std::optional<Util::Json> ParseQuietly(const std::string& data) {
    // The third argument turns exceptions off: malformed text gives a discarded value instead of a
    // throw. Valid JSON that isn't an object, such as [1], is refused as well, because the callers
    // look fields up by key.
    Util::Json parsed = Util::Json::parse(data, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

bool SwitchOpen(SDKOpenFunction function) {
    // Goes through the PLXSDKManager instance, so that object has to exist before the rating gate
    // is asked.
    return PLXSDKManager::Instance()->GetSDKOpenFunctionState(function, false);
}

}  // namespace

// The message names must equal the ones the native layer sends. Registering in the constructor
// makes the handlers ready before Awake runs.
AppUserManager::AppUserManager() {
    OnMessage("loginAppServerCallback", &AppUserManager::loginAppServerCallback);
    OnMessage("loginUploadUserDataCallback", &AppUserManager::loginUploadUserDataCallback);
    OnMessage("loginGetUserDataCallback", &AppUserManager::loginGetUserDataCallback);
}

void AppUserManager::Awake() {
    // Published before the banner is loaded, so Instance() works even when the resource is missing
    // and Awake returns early.
    instance_ = SelfRef<AppUserManager>();
    engine::Ref<engine::GameObject> original = engine::Resources::Load<engine::GameObject>(AntiAddictionResource);
    if (!original) {
        CLog::Error(std::string("未找到防沉迷资源[") + AntiAddictionResource + "]");
        return;
    }
    // Parented to this object at first; ShowAntiAddiction later passes the banner its place in the
    // window layer. A missing IAntiAddiction component is only logged here, and Banner() then
    // keeps returning null.
    antiAddictionObject_ = engine::GameObject::Instantiate(original, transform());
    if (!Banner()) CLog::Error(std::string("防沉迷资源[") + AntiAddictionResource + "]缺少IAntiAddiction组件");
}

void AppUserManager::Update() {
    // A registered procedure is driven only while its own IsInstance() holds. The callbacks below
    // check just the pointer, so an answer can reach a procedure that isn't being updated.
    if (loginProcedure_ && loginProcedure_->IsInstance()) loginProcedure_->UpdateLogin();
}

std::optional<AppUserManager::BannerPlace> AppUserManager::WindowMessageLayer() {
    // Looked up again on each call, since the window module or its root may not exist yet.
    auto ui = GameFrameEntry::HaveModule<UIModule>();
    if (!ui || !ui->UIRoot) return std::nullopt;
    return BannerPlace{ui->_GetUINode(ToString(EUINode::UIMessage)), ui->UIRoot->rect()};
}

IAntiAddiction* AppUserManager::Banner() const {
    if (!antiAddictionObject_) return nullptr;
    // Searches the components by interface, so any component type that implements IAntiAddiction
    // serves; the first match wins.
    for (const auto& component : antiAddictionObject_->components()) {
        if (auto* banner = dynamic_cast<IAntiAddiction*>(component.get())) return banner;
    }
    return nullptr;
}

bool AppUserManager::IsShowShare() {
    return BridgeCall::Facade<bool>("isShowShare", "", [] { return AppUserAndroid::IsShowShare(); });
}

int32_t AppUserManager::GetShareMode() {
    return BridgeCall::Facade<int32_t>("getShareMode", "", [] { return AppUserAndroid::GetShareMode(); });
}

void AppUserManager::ShareImage(const std::string& title, const std::string& content, const std::string& url,
                                const std::string& imgFile) {
    // The lambda captures by reference, which holds because Facade runs it before returning and
    // doesn't store it.
    return BridgeCall::Facade<void>("shareImage",
                                    BridgeLog::Arg("title", title) + BridgeLog::Arg("content", content) +
                                        BridgeLog::Arg("url", url) + BridgeLog::Arg("imgFile", imgFile),
                                    [&] { AppUserAndroid::ShareImage(title, content, url, imgFile); });
}

void AppUserManager::ShareText(const std::string& title, const std::string& content, const std::string& url) {
    return BridgeCall::Facade<void>(
        "shareText", BridgeLog::Arg("title", title) + BridgeLog::Arg("content", content) + BridgeLog::Arg("url", url),
        [&] { AppUserAndroid::ShareText(title, content, url); });
}

std::optional<std::string> AppUserManager::GetShareUrl() {
    return BridgeCall::Facade<std::optional<std::string>>("getShareUrl", "",
                                                          [] { return AppUserAndroid::GetShareUrl(); });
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

int32_t AppUserManager::GetEvaluateMode() {
    return BridgeCall::Facade<int32_t>("getEvaluateMode", "", [] { return AppUserAndroid::GetEvaluateMode(); });
}

void AppUserManager::ShowEvaluate() {
    return BridgeCall::Facade<void>("showEvaluate", "", [] { return AppUserAndroid::ShowEvaluate(); });
}

void AppUserManager::CheckNeedCertification() {
    return BridgeCall::Facade<void>("checkNeedCertification", "",
                                    [] { return AppUserAndroid::CheckNeedCertification(); });
}

void AppUserManager::ShowCertification() {
    return BridgeCall::Facade<void>("showCertification", "", [] { return AppUserAndroid::ShowCertification(); });
}

int32_t AppUserManager::LoginServerStateStatic() {
    return BridgeCall::Facade<int32_t>("loginServerStateStatic", "",
                                       [] { return AppUserAndroid::LoginServerStateStatic(); });
}

void AppUserManager::LoginAppServerStatic() {
    return BridgeCall::Facade<void>("loginAppServerStatic", "",
                                    [] { return AppUserAndroid::LoginAppServerStatic(); });
}

void AppUserManager::LoginUploadUserDataStatic(const std::string& keyInfo, const std::string& valueInfo) {
    return BridgeCall::Facade<void>("loginUploadUserDataStatic", LogKey(keyInfo) + LogValue(valueInfo),
                                    [&] { AppUserAndroid::LoginUploadUserDataStatic(keyInfo, valueInfo); });
}

void AppUserManager::LoginGetUserDataStatic(const std::string& keyInfo) {
    return BridgeCall::Facade<void>("loginGetUserDataStatic", LogKey(keyInfo),
                                    [&] { AppUserAndroid::LoginGetUserDataStatic(keyInfo); });
}

std::optional<std::string> AppUserManager::LoginGetCurrentUserInfo() {
    // Skips BridgeCall::Facade, which would log the user record as the result. The IsIgnoreSDK
    // check is therefore repeated here, with nullopt as the default.
    BridgeLog::FacadeCall("loginGetCurrentUserInfo");
    if (AppSetting::IsIgnoreSDK) return std::nullopt;
    return AppUserAndroid::LoginGetCurrentUserInfo();
}

void AppUserManager::LoginDismissDialog() {
    return BridgeCall::Facade<void>("loginDismissDialog", "", [] { return AppUserAndroid::LoginDismissDialog(); });
}

bool AppUserManager::IsShowShare_Override() {
    // The && stops at a version package, so neither the native layer is called nor a facade line
    // logged.
    return !AppSetting::IsVersionPackage && IsShowShare();
}

bool AppUserManager::ShowLogin_Override() {
    return !AppSetting::IsVersionPackage && ShowLogin();
}

void AppUserManager::ShowShare(const std::string& defaultTitle, const std::string& url) {
    CLog::Log("调用代理层share:" + defaultTitle + "," + url);
    std::optional<std::string> text = AppInfoManager::GetOnlineConfigParams("EnShare");
    const std::string link = GetShareUrl().value_or("");
    // The link is appended to whichever text was chosen, and the result serves as both title and
    // content. With "EnShare" set to "Play " and the link "L1", both become "Play L1" and the url
    // is "L1". A null link counts as empty, leaving the text alone.
    const std::string title = (text && !text->empty() ? *text : defaultTitle) + link;
    ShareText(title, title, link);
}

// Runs the checks in order and stops at the first refusal, logging its reason. On success outside
// a version package the window has already been shown; in a version package true comes back
// without the hook being called.
bool AppUserManager::ShowEvaluate_M() {
    if (SDKToolManager::GetNetworkingStateStatic() == 0) {
        CLog::Log("显示评价失败----网络未打开");
        return false;
    }
    if (!SwitchOpen(SDKOpenFunction::ShowEvaluate)) {
        CLog::Log("显示评价失败----评价开关被关闭");
        return false;
    }
    // Only the exact text "0" blocks the prompt. A missing parameter is nullopt, which differs
    // from "0", so the prompt stays allowed.
    if (AppInfoManager::GetOnlineConfigParams("pingjia2020") == std::optional<std::string>("0")) {
        CLog::Log("显示评价失败----pingjia2020在线参数为0");
        return false;
    }
    // The prompt needs this switch open: a false state refuses it.
    if (!SwitchOpen(SDKOpenFunction::DesignMode)) {
        CLog::Log("显示评价失败----开了审核");
        return false;
    }
    if (GlobalData::IsShowEvaluate() == 1) {
        CLog::Log("显示评价失败----已经弹出了评价");
        return false;
    }
    const float runTime = static_cast<float>(SDKToolManager::GetDurationTimeStatic());
    // The threshold itself counts as long enough: with 300 set, 299 is refused and 300 passes. The
    // initial threshold of 0 lets any running time through.
    const bool longEnough = runTime >= FirstEvaluateTimes;
    CLog::Log(engine::cs::Format("App运行时长为[{0}],设置的评价第一次显示时间为[{1}] 是否显示评价[{2}]", runTime,
                                 FirstEvaluateTimes, longEnough));
    if (!longEnough) {
        CLog::Log("显示评价失败----时长还未达到");
        return false;
    }
    // Must come before the comparison, so that Day() is read after the new-day check.
    GlobalData::CheckNewDay();
    // With the last prompt on day 5, day 5 is refused and day 6 passes. Nothing here records the
    // new prompt day.
    if (GlobalData::LastShowEvaluateUIDay() >= GlobalData::Day()) {
        CLog::Log("显示评价失败----今天已经弹出了评价了");
        return false;
    }
    if (!AppSetting::IsVersionPackage) {
        // An empty hook shows no window (and is named in the log): reporting success would use
        // up the day's prompt.
        if (!showEvaluateWindow()) {
            CLog::Error("评价窗口未能显示");
            return false;
        }
    }
    return true;
}

void AppUserManager::ShowAntiAddiction(bool IsTop, float OffsetY, const std::string& ContentCorlor,
                                       const std::string& txtContent) {
    // Both the banner and its layer are resolved before either is used, so a missing one leaves
    // the banner untouched.
    IAntiAddiction* banner = Banner();
    std::optional<BannerPlace> place = WindowMessageLayer();
    if (!banner || !place) {
        CLog::Error("防沉迷提示无法显示：缺少提示对象或界面层");
        return;
    }
    // Placement comes first, then the text and colour are shown.
    banner->InitAntiAddiction(place->parent, place->rect, IsTop, OffsetY);
    banner->ShowAntiAddiction(ContentCorlor, txtContent);
}

void AppUserManager::CloseAntiAddiction() {
    if (IAntiAddiction* banner = Banner()) banner->CloseAntiAddiction();
}

void AppUserManager::ForgetLoginProcedure(const ILoginProcedure* procedure) {
    // The comparison matters when a procedure was replaced: destroying the old one must not
    // unregister its successor.
    if (loginProcedure_ == procedure) loginProcedure_ = nullptr;
}

void AppUserManager::loginAppServerCallback(const std::string& data) {
    std::optional<Util::Json> map = ParseQuietly(data);
    // A payload that can't be parsed still reaches the procedure, with empty texts, so it learns
    // that an answer came. Without a registered procedure the answer is dropped.
    if (loginProcedure_) loginProcedure_->OnLoginResult(Util::GetText(map, "code"), Util::GetText(map, "userInfo"));
}

void AppUserManager::loginUploadUserDataCallback(const std::string& data) {
    std::optional<Util::Json> map = ParseQuietly(data);
    if (loginProcedure_) {
        // Passes the key along with the code, so the procedure can tell which upload was answered.
        loginProcedure_->OnUploadCloudDataResult(Util::GetText(map, "code"), Util::GetText(map, "key"));
    }
}

void AppUserManager::loginGetUserDataCallback(const std::string& data) {
    std::optional<Util::Json> map = ParseQuietly(data);
    if (loginProcedure_) {
        // The stored text travels in "info", beside the key it was requested under.
        loginProcedure_->OnCloudDataResult(Util::GetText(map, "code"), Util::GetText(map, "key"),
                                           Util::GetText(map, "info"));
    }
}

std::string AppUserManager::LogKey(const std::string& keyInfo) {
    // Keeps what precedes the first underscore: "save_42_a" is logged as keyInfo[save_***]. A key
    // without an underscore is logged whole.
    const size_t cut = keyInfo.find('_');
    return BridgeLog::Arg("keyInfo", cut == std::string::npos ? keyInfo : keyInfo.substr(0, cut) + "_***");
}

std::string AppUserManager::LogValue(const std::string& valueInfo) {
    // size() counts bytes, so a text with multi-byte characters shows a number above its character
    // count.
    return BridgeLog::Arg("valueInfo", std::to_string(valueInfo.size()) + " chars");
}

// Resets the static state, which outlives any instance. With the hook cleared, ShowEvaluate_M
// can't show a window until one is installed again.
void AppUserManager::ResetForTests() {
    instance_ = nullptr;
    loginProcedure_ = nullptr;
    showEvaluateWindow.Clear();
    FirstEvaluateTimes = 0.0f;
}

}  // namespace GameFrame

ENGINE_RESET_WITH_ENGINE(GameFrame::AppUserManager::ResetForTests)
