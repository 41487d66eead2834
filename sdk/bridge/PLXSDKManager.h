#pragma once
// PLXSDKManager: the one persistent "PLXSDKManager" object of the native bridge. It carries
// the service components (ads, purchases, reports, app information, user services, device
// tools), so that the native layer's answers, addressed to this object by name, reach
// them; it owns the cached feature switches and the buttons bound to them, answers the
// back key, the native start-game request and screen-size changes, and once per frame
// watches the back key, the restart key and the hidden six-press debug gesture.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/android/MessageReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/Box.h"
#include "engine/signal/Event.h"
#include "engine/ui/Button.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/hook/Hook.h"
#include "framework/kernel/log/CLog.h"
#include "sdk/bridge/SDKOpenFunction.h"
#include "sdk/bridge/Util.h"

namespace GameFrame {

class PLXSDKManager;

// What the services above the bridge (ads, purchases, reports) lend it; each empty hook is
// named once in the log and reads as closed or does nothing. The services set them when they
// install (SdkServices::Install).
struct PLXSDKServiceHooks {
    Hook<void(PLXSDKManager&)> addAdsManager{"PLXSDKManager::services.addAdsManager", HookOwner::App};
    Hook<void(PLXSDKManager&)> addIapManager{"PLXSDKManager::services.addIapManager", HookOwner::App};
    Hook<void(PLXSDKManager&)> addReportManager{"PLXSDKManager::services.addReportManager", HookOwner::App};
    Hook<bool()> isCanShowVideo{"PLXSDKManager::services.isCanShowVideo", HookOwner::App};
    Hook<bool()> isVideoReady{"PLXSDKManager::services.isVideoReady", HookOwner::App};
    Hook<bool()> isSupportPay{"PLXSDKManager::services.isSupportPay", HookOwner::App};
    Hook<bool()> isNeedRestore{"PLXSDKManager::services.isNeedRestore", HookOwner::App};
    Hook<void()> startRestore{"PLXSDKManager::services.startRestore", HookOwner::App};
    Hook<void()> initReportManager{"PLXSDKManager::services.initReportManager", HookOwner::App};
    Hook<void()> notifyScreenSizeChanged{"PLXSDKManager::services.notifyScreenSizeChanged", HookOwner::App};
    Hook<void(bool)> setOpenAdsReport{"PLXSDKManager::services.setOpenAdsReport", HookOwner::App};
};

class PLXSDKManager : public engine::Behaviour, public engine::MessageReceiver {
public:
    using StartGameAction = std::function<void(const std::string& gameName)>;
    using SwitchQuery = std::function<bool(SDKOpenFunction)>;
    using FunctionAction = std::function<void(const engine::BoxArray& args)>;

    using ServiceHooks = PLXSDKServiceHooks;

    static constexpr const char* adsObjName = "PLXSDKManager";
    static constexpr const char* VideoCallBackCode = "code";
    // The native layer's name of the start-game request.
    static constexpr const char* StartGameCallbackName = "startGameCallback";

    PLXSDKManager();

    // The manager, made on first use on the object "PLXSDKManager" (found or created, kept
    // across scene loads).
    static engine::Ref<PLXSDKManager> Instance();
    static bool IsIgnoreSDK() { return AppSetting::IsIgnoreSDK; }
    // Starts the bridge; each game start calls it.
    static void InitSDK();
    static inline bool CloseAdsTips = false;
    static inline ServiceHooks services;
    // Scripted switch answers that replace the facades' (tests, tools); while set, an
    // ignored native layer reads every switch closed.
    static inline SwitchQuery nativeSwitchQuery;

    void InitPLXSDK();
    // The object's T component, added when missing; none (logged) without the object.
    template <class T>
    engine::Ref<T> AddSdkComponent() {
        if (!m_SdkObject) {
            CLog::Error("PLXSDKManager对象未找到");
            return {};
        }
        return m_SdkObject->GetOrAddComponent<T>();
    }
    bool IsInstance() const { return isInstance_; }
    const engine::Ref<engine::GameObject>& sdkObject() const { return m_SdkObject; }

    // The cached state of the switch; asked of the native layer (and cached) when there is
    // none yet or `refresh` is set.
    bool GetSDKOpenFunctionState(SDKOpenFunction function, bool refresh);
    void SetSDKFunctionState(SDKOpenFunction function, bool state) { dicFunctionState_[function] = state; }
    // The answer of the switch's facade (or of nativeSwitchQuery); any other value is false.
    bool GetState(SDKOpenFunction function);
    // Remembers the buttons under the switch, adds the switch's click action (when one is
    // registered by then) to each, shows each exactly when the switch is open, then forgets
    // the switch's destroyed buttons. `args` go to the click action.
    void BindFunctionBtn(SDKOpenFunction function,
                         const std::vector<engine::Ref<engine::UI::Button>>& buttons,
                         const engine::BoxArray& args);
    // Shows or hides the switch's live buttons by its cached state.
    void ReshsdkFunctionBtnState(SDKOpenFunction function);
    void CheckNull(SDKOpenFunction function);
    // The action a bound button of the switch runs on click; replaces an earlier one.
    void RegisterFunctionAction(SDKOpenFunction function, FunctionAction action);
    const std::vector<engine::Ref<engine::UI::Button>>& BoundButtons(SDKOpenFunction function) {
        return dicFunctionBtns_[function];
    }
    bool HasFunctionAction(SDKOpenFunction function) const { return dicFunctionAction_.contains(function); }

    void CheckVideoIsReady();
    void ChangeVideoBtnState(bool IsReady);

    static void AdsVideoFunction();
    static void ShowShareFunction() {}
    static void ShowLoginFunction();
    static void FeedbackFunction();
    static void GDPRUserFunction();
    static void ShowPolicyFunction();
    static void ShowUserProtocolFunction();
    static void ShowGameBanHaoFunction();
    static void StartRestore();
    static void ShowOppoGameCenter();
    void SetButtonGay(const engine::Ref<engine::UI::Button>&, bool) {}

    // Subscribers get the back-key code.
    engine::Event<std::string> BackPressed;
    // The one start-game callback; a new one replaces the old.
    void AdddStartGameAction(StartGameAction action) { startGameAction_ = std::move(action); }
    // Starts the named game through the start-game callback.
    void OnStartGameRequest(const std::string& gameName);

    // Native callbacks.
    void onBackPressedCallback(const std::string& data);
    void onBackPressedCallbackIOS(const std::string& data);
    void startGameCallback(const std::string& data);
    void notifyScreenSizeChanged(const std::string& data);
    void DataParse(const std::optional<Util::Json>& dicDic);

    void Update() override;
    void CheckTestMode();
    // Tears the bridge down; the next Instance() makes a new one.
    void Shutdown();

    static void ResetForTests() {
        instance_ = nullptr;
        nativeSwitchQuery = nullptr;
        services = ServiceHooks{};
        CloseAdsTips = false;
    }

private:
    engine::Routine RegisterFunctionActions();

    static inline engine::Ref<PLXSDKManager> instance_;
    engine::Ref<engine::GameObject> m_SdkObject;
    bool isInstance_ = false;
    StartGameAction startGameAction_;
    std::map<SDKOpenFunction, bool> dicFunctionState_;
    std::map<SDKOpenFunction, FunctionAction> dicFunctionAction_;
    std::map<SDKOpenFunction, std::vector<engine::Ref<engine::UI::Button>>> dicFunctionBtns_;
    float touchPointY_ = 0.0f;
    float minTouchPoint_ = 100.0f;
    float maxTouchPoint_ = 0.0f;
    int effectiveClick_ = 0;
    float clearTimer_ = 0.0f;
};

}  // namespace GameFrame
