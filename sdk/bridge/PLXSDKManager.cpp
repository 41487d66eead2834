/*
 * Connects the game with the SDK layer: it carries the SDK components on one lasting scene object,
 * caches which optional functions are open, and keeps bound buttons in step with them. InitSDK
 * gets the singleton through Instance and adds the components; a coroutine then fills the action
 * table that BindFunctionBtn reads. Platform messages arrive as text in the callbacks registered
 * by the constructor and leave as a BackPressed event, a start-game action or a service call.
 * Update does nothing until InitSDK has finished its setup.
 */
#include "sdk/bridge/PLXSDKManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/lang/GameFrameWorkLang.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/AppUserManager.h"
#include "sdk/bridge/BridgeLog.h"
#include "sdk/bridge/IPLXVideoBtn.h"
#include "sdk/bridge/SDKToolManager.h"

namespace GameFrame {
namespace {

// The button may implement the interface itself, or another component on the same object may do
// so; a plain button gives null. The reference must not be empty, because it is used unchecked
// after the first cast.
IPLXVideoBtn* VideoButtonOf(const engine::Ref<engine::UI::Button>& button) {
    if (auto* self = dynamic_cast<IPLXVideoBtn*>(button.get())) return self;
    for (const auto& component : button->gameObject()->components()) {
        if (auto* video = dynamic_cast<IPLXVideoBtn*>(component.get())) return video;
    }
    return nullptr;
}

}  // namespace

// The upper tap limit for CheckTestMode is fixed from the height at construction: on a screen 1920
// high it is 1820.
PLXSDKManager::PLXSDKManager() : maxTouchPoint_(static_cast<float>(engine::Screen::height() - 100)) {
    OnMessage("onBackPressedCallback", &PLXSDKManager::onBackPressedCallback);
    OnMessage("onBackPressedCallbackIOS", &PLXSDKManager::onBackPressedCallbackIOS);
    OnMessage(StartGameCallbackName, &PLXSDKManager::startGameCallback);
    OnMessage("notifyScreenSizeChanged", &PLXSDKManager::notifyScreenSizeChanged);
}

// An object already in the scene under adsObjName is reused, and so is a manager already on it, so
// a prepared scene object does not lead to a second manager. DontDestroyOnLoad keeps it through
// scene changes.
engine::Ref<PLXSDKManager> PLXSDKManager::Instance() {
    if (instance_) return instance_;
    engine::Ref<engine::GameObject> go = engine::GameObject::Find(adsObjName);
    if (!go) go = engine::GameObject::Create(adsObjName);
    engine::Object::DontDestroyOnLoad(go);
    instance_ = go->GetOrAddComponent<PLXSDKManager>();
    instance_->m_SdkObject = go;
    return instance_;
}

void PLXSDKManager::InitSDK() {
    engine::Log::Info("初始化SDK");
    CloseAdsTips = false;
    engine::Ref<PLXSDKManager> manager = Instance();
    // On a repeated call the components already exist, so only the reporting services are set
    // again.
    if (manager->isInstance_) {
        services.initReportManager();
        services.setOpenAdsReport(false);
        return;
    }
    // The crash-report agent's exception handling is the native layer's own: nothing to
    // switch on from here.
    manager->InitPLXSDK();
    // Set after InitPLXSDK because Update uses this flag to tell that the components are in place.
    manager->isInstance_ = true;
}

void PLXSDKManager::InitPLXSDK() {
    services.addAdsManager(*this);
    services.addIapManager(*this);
    services.addReportManager(*this);
    AddSdkComponent<AppInfoManager>();
    AddSdkComponent<AppUserManager>();
    AddSdkComponent<SDKToolManager>();
    StartCoroutine(RegisterFunctionActions());
}

engine::Routine PLXSDKManager::RegisterFunctionActions() {
    // The built-in actions exist only from the end of this frame. A button bound earlier gets no
    // click action, since BindFunctionBtn looks the action up while binding.
    co_await engine::WaitForEndOfFrame{};
    auto add = [this](SDKOpenFunction function, void (*action)()) {
        // emplace leaves an existing entry alone, so an action set through RegisterFunctionAction
        // before this point wins over the built-in one. The wrapper drops the click arguments
        // because the built-in actions take none.
        dicFunctionAction_.emplace(function, [action](const engine::BoxArray&) { action(); });
    };
    add(SDKOpenFunction::AdsVideo, &PLXSDKManager::AdsVideoFunction);
    add(SDKOpenFunction::ShowShare, &PLXSDKManager::ShowShareFunction);
    add(SDKOpenFunction::ShowLogin, &PLXSDKManager::ShowLoginFunction);
    add(SDKOpenFunction::ShowFeedback, &PLXSDKManager::FeedbackFunction);
    add(SDKOpenFunction::GDPRUser, &PLXSDKManager::GDPRUserFunction);
    add(SDKOpenFunction::ShowPolicy, &PLXSDKManager::ShowPolicyFunction);
    add(SDKOpenFunction::ShowUserProtocol, &PLXSDKManager::ShowUserProtocolFunction);
    add(SDKOpenFunction::ShowGameBanHao, &PLXSDKManager::ShowGameBanHaoFunction);
    add(SDKOpenFunction::isNeedResotre, &PLXSDKManager::StartRestore);
    add(SDKOpenFunction::ShowOppoGameCenter, &PLXSDKManager::ShowOppoGameCenter);
}

// Answers from the cache unless refresh is true or the function has not been asked for yet; a
// fresh answer is stored for later calls.
bool PLXSDKManager::GetSDKOpenFunctionState(SDKOpenFunction function, bool refresh) {
    // With a native query installed and the SDK ignored, every function reads as closed, whatever
    // the cache holds.
    if (nativeSwitchQuery && AppSetting::IsIgnoreSDK) return false;
    auto it = dicFunctionState_.find(function);
    if (it != dicFunctionState_.end() && !refresh) return it->second;
    bool open = GetState(function);
    SetSDKFunctionState(function, open);
    return open;
}

bool PLXSDKManager::GetState(SDKOpenFunction function) {
    // An installed query replaces the whole switch below, including the service calls.
    if (nativeSwitchQuery) return nativeSwitchQuery(function);
    switch (function) {
        case SDKOpenFunction::InstallVersion:
            return AppInfoManager::IsInstallVersion();
        case SDKOpenFunction::FirstStartVer:
            return AppInfoManager::IsFirstStartVer();
        case SDKOpenFunction::IsWifi:
            return AppInfoManager::IsWifi();
        case SDKOpenFunction::isRootSystem:
            return AppInfoManager::IsRootSystem();
        case SDKOpenFunction::ShowMoreGameStatic:
            return AppInfoManager::ShowMoreGameStatic();
        case SDKOpenFunction::AdsVideo:
            return services.isCanShowVideo();
        case SDKOpenFunction::DesignMode:
            // The sense is turned round here: this function is open when the reported design mode
            // is 0.
            return AppInfoManager::GetDesignModeStatic() == 0;
        case SDKOpenFunction::ShowShare:
            return AppUserManager::IsShowShare_Override();
        case SDKOpenFunction::ShowLogin:
            return AppUserManager::ShowLogin_Override();
        case SDKOpenFunction::ShowFeedback:
            return AppUserManager::IsShowFeedback();
        case SDKOpenFunction::GDPRUser:
            return AppUserManager::IsRequestLocationInEeaOrUnknownStatic();
        case SDKOpenFunction::ShowPolicy:
        case SDKOpenFunction::ShowUserProtocol:
            return SDKToolManager::IsShowPolicy();
        case SDKOpenFunction::ShowRealName:
            return SDKToolManager::IsShowRealNameRegistration();
        case SDKOpenFunction::ShowContactInfo:
            return SDKToolManager::IsShowContactInformation();
        case SDKOpenFunction::VideoIsReady:
            return services.isVideoReady();
        case SDKOpenFunction::ShowEvaluate:
            return AppUserManager::IsShowEvaluate();
        case SDKOpenFunction::ShowGameBanHao:
            return SDKToolManager::GetGameBanHaoType() == 0;
        case SDKOpenFunction::isSupportIap:
            return services.isSupportPay();
        case SDKOpenFunction::isNeedResotre:
            return services.isNeedRestore();
        case SDKOpenFunction::ShowOppoGameCenter:
            return SDKToolManager::CanShowOppoGameCenterStatic();
    }
    // A value without a case above counts as closed.
    return false;
}

// Wires each button to the function's action, remembers it for later refreshes and shows or hides
// it at once. Empty references are logged and skipped. Bind a button once per function, since each
// call adds another click handler.
void PLXSDKManager::BindFunctionBtn(SDKOpenFunction function,
                                    const std::vector<engine::Ref<engine::UI::Button>>& buttons,
                                    const engine::BoxArray& args) {
    auto& remembered = dicFunctionBtns_[function];
    for (const auto& button : buttons) {
        if (!button) {
            CLog::Error("BindFunctionBtn: 按钮为空, 开关=", function);
            continue;
        }
        auto action = dicFunctionAction_.find(function);
        if (action != dicFunctionAction_.end() && action->second) {
            // The handler owns a copy of the action, so a later RegisterFunctionAction does not
            // change buttons that are already bound.
            FunctionAction run = action->second;
            button->onClick += [run, args] { run(args); };
        }
        remembered.push_back(button);
        button->gameObject()->SetActive(GetSDKOpenFunctionState(function, false));
    }
    CheckNull(function);
}

// Uses the cached state, so a changed switch must be stored before this call for the buttons to
// follow it.
void PLXSDKManager::ReshsdkFunctionBtnState(SDKOpenFunction function) {
    auto it = dicFunctionBtns_.find(function);
    if (it == dicFunctionBtns_.end()) return;
    // A copy: the switch query may reach code that binds more buttons.
    std::vector<engine::Ref<engine::UI::Button>> buttons = it->second;
    for (const auto& button : buttons) {
        if (button) button->gameObject()->SetActive(GetSDKOpenFunctionState(function, false));
    }
}

// Drops references that have become empty, so the remembered list does not keep growing as windows
// come and go.
void PLXSDKManager::CheckNull(SDKOpenFunction function) {
    auto it = dicFunctionBtns_.find(function);
    if (it == dicFunctionBtns_.end()) return;
    std::erase_if(it->second, [](const engine::Ref<engine::UI::Button>& b) { return !b; });
}

// Replaces an earlier action, a built-in one included, for buttons bound from now on.
void PLXSDKManager::RegisterFunctionAction(SDKOpenFunction function, FunctionAction action) {
    dicFunctionAction_[function] = std::move(action);
}

void PLXSDKManager::CheckVideoIsReady() {
    if (GetSDKOpenFunctionState(SDKOpenFunction::AdsVideo, false))
        ChangeVideoBtnState(services.isVideoReady());
}

void PLXSDKManager::ChangeVideoBtnState(bool IsReady) {
    if (!GetSDKOpenFunctionState(SDKOpenFunction::AdsVideo, false)) return;
    // Stored in the cache so that AdsVideoFunction gives the same answer on a click as the button
    // shows.
    SetSDKFunctionState(SDKOpenFunction::VideoIsReady, IsReady);
    CheckNull(SDKOpenFunction::AdsVideo);
    // Indexing creates an empty list when no button was bound. The copy keeps the loop valid if
    // SetButtonState leads to another bind.
    std::vector<engine::Ref<engine::UI::Button>> buttons = dicFunctionBtns_[SDKOpenFunction::AdsVideo];
    for (const auto& button : buttons) {
        if (!button) continue;
        if (IPLXVideoBtn* video = VideoButtonOf(button)) {
            // A video that is not ready gives ActiveNotClick rather than Hide, and buttons without
            // the interface are left as they are.
            video->SetButtonState(IsReady ? BtnState::Active : BtnState::ActiveNotClick);
        }
    }
}

// Only tells the player that no video is ready; it starts no video itself. CloseAdsTips silences
// the message.
void PLXSDKManager::AdsVideoFunction() {
    if (CloseAdsTips) return;
    if (!Instance()->GetSDKOpenFunctionState(SDKOpenFunction::VideoIsReady, false)) {
        SDKToolManager::ShowToast(GameFrameWorkLang::Get(GameFrameWorkLangKey::VideoNoReady));
    }
}

void PLXSDKManager::ShowLoginFunction() {
    AppUserManager::LoginComStatic(1);
}
void PLXSDKManager::FeedbackFunction() {
    AppUserManager::ShowFeedback();
}
void PLXSDKManager::GDPRUserFunction() {
    AppUserManager::ShowGDPRDialogStatic();
}
void PLXSDKManager::ShowPolicyFunction() {
    SDKToolManager::GotoPrivacyPolicyStatic();
}
void PLXSDKManager::ShowUserProtocolFunction() {
    SDKToolManager::GotoTermsServiceStatic();
}
void PLXSDKManager::ShowGameBanHaoFunction() {
    SDKToolManager::ShowGameBanHao();
}
void PLXSDKManager::StartRestore() {
    services.startRestore();
}
void PLXSDKManager::ShowOppoGameCenter() {
    SDKToolManager::OpenOppoGameCenterStatic();
}

// A request that comes before an action is set is logged and dropped, not kept for later.
void PLXSDKManager::OnStartGameRequest(const std::string& gameName) {
    if (!startGameAction_) {
        engine::Log::Warning("没有启动游戏的回调");
        return;
    }
    engine::Log::Info("平台层请求启动游戏: " + gameName);
    startGameAction_(gameName);
}

void PLXSDKManager::onBackPressedCallback(const std::string& data) {
    DataParse(Util::DataParse(data));
}

void PLXSDKManager::onBackPressedCallbackIOS(const std::string& data) {
    DataParse(Util::DataParse(data));
}

void PLXSDKManager::DataParse(const std::optional<Util::Json>& dicDic) {
    engine::Log::Info("解析的PressedCallbackdic为:" + Util::ToText(dicDic));
    std::string code = Util::GetText(dicDic, VideoCallBackCode);
    engine::Log::Info("PressedCallback Code: " + code);
    // Without a code there is nothing to tell the listeners, so BackPressed is not raised.
    if (code.empty()) {
        engine::Log::Info("callback data invalid");
        return;
    }
    BackPressed.Invoke(code);
}

void PLXSDKManager::startGameCallback(const std::string& data) {
    engine::Log::Info("收到平台层启动游戏需求:" + data);
    OnStartGameRequest(Util::GetText(Util::DataParse(data), "gameName"));
}

void PLXSDKManager::notifyScreenSizeChanged(const std::string& data) {
    engine::Log::Info("notifyScreenSizeChanged:" + data);
    services.notifyScreenSizeChanged();
}

void PLXSDKManager::Update() {
    if (!isInstance_) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        // The message goes out before the exit dialog is requested, so its receivers hear of the
        // key first.
        MsgDispatcher::SendMessage("AndroidBackKey");
        SDKToolManager::ShowExitDialog();
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::B))
        GameFrameEntry::StartGame(AppSetting::MineGameName(), "");
    CheckTestMode();
}

// Flips the app debug setting after six taps in the top or bottom band of the screen. The count
// starts with the first tap and must be complete within one second.
void PLXSDKManager::CheckTestMode() {
    if (engine::Input::GetMouseButtonDown(0)) touchPointY_ = engine::Input::mousePosition().y;
    float now = engine::Time::time();
    // If the first tap comes at 10.0, the limit is 11.0: a sixth tap at 10.9 flips the setting,
    // while one at 11.2 finds the count cleared and starts again at 1.
    if (now >= clearTimer_) {
        effectiveClick_ = 0;
        clearTimer_ = now + 1.0f;
    }
    // Zero means that no tap is waiting to be handled.
    if (touchPointY_ <= 0.0f) return;
    if (touchPointY_ <= minTouchPoint_ || touchPointY_ >= maxTouchPoint_) {
        if (effectiveClick_++ == 0) clearTimer_ = now + 1.0f;
        if (effectiveClick_ < 6) {
            // Marks the tap as used; otherwise the next frame would count it again.
            touchPointY_ = 0.0f;
            return;
        }
        SDKToolManager::SetAppDebugStatic(SDKToolManager::GetAppDebugStatic() == 0 ? 1 : 0);
    }
    // Reached after a flip and also after a tap between the bands, so a tap in the middle breaks
    // the series.
    effectiveClick_ = 0;
    touchPointY_ = 0.0f;
}

void PLXSDKManager::Shutdown() {
    if (m_SdkObject) engine::Object::Destroy(m_SdkObject);
    isInstance_ = false;
    // The shared reference is cleared only if it still points here, so shutting down an old
    // manager does not drop a newer one.
    if (instance_.get() == this) instance_ = nullptr;
}

}  // namespace GameFrame

ENGINE_RESET_WITH_ENGINE(GameFrame::PLXSDKManager::ResetForTests)
