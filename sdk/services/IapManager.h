#pragma once
// IapManager: the purchase facade on the "PLXSDKManager" object. It makes every purchase call
// to the native layer and hands the layer's purchase answers to the purchase procedure that
// the running game registered (IapProcedureBase); answers are logged and dropped while none is.
//
//   if (IapManager::IsSupportPayStatic()) procedure.RequestBuyProduct(productId, "", false, false);
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/android/MessageReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sdk/services/ProductData.h"

namespace GameFrame {

class IapProcedureBase;

class IapManager : public engine::Behaviour, public engine::MessageReceiver {
public:
    IapManager();

    static engine::Ref<IapManager> Instance() { return instance_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The running game's procedure, or null. The procedure registers itself once its table is
    // loaded and unregisters itself when destroyed.
    static IapProcedureBase* IapProcedure() { return registered_; }
    static void SetIapProcedure(IapProcedureBase* procedure) { registered_ = procedure; }
    // Drops the registration (each game's exit calls it).
    static void CloseIapProcedure() { registered_ = nullptr; }
    static void ForgetIapProcedure(const IapProcedureBase* procedure);

    // Outgoing calls.
    static bool IsSupportPayStatic();
    static bool HasUnFinishOrderStatic(const std::string& productID);
    static void NewOrderInfoByGameStatic(const std::string& productID, const std::string& ext);
    static void BuySuccessCallBackFormUserStatic(const std::string& orderId);
    static void GetFailedOrdersByPlatStatic();
    static void GetFixOrdersByPlatStatic();
    static void FixOrderResultByPlatStatic(const std::string& orderId, const std::string& orderStats,
                                           const std::string& msg);
    static bool IsNeedResotreStatic();
    static void StartRestoreStatic();
    static int32_t GetZhifuCheckIntervalStatic();
    static void GetSubscriptionResultStatic(const std::string& pProductID, const std::string& pProductKey);

    // Native answers.
    void startNewOrderCallback(const std::string& data);
    void platSucceedCallback(const std::string& data);
    void payFailedCallback(const std::string& data);
    void getFailedOrdersByPlatCallback(const std::string& data);
    void getFixOrdersByPlatCallback(const std::string& data);
    void startRestoreStaticCallback(const std::string& data);
    void getSubscriptionResultCallBack(const std::string& data);

    // The orders of a JSON array text, in array order; none (logged) when it is not an array.
    static std::optional<std::vector<PlatformOrder>> DataParesOrders(const std::string& data);

    static void ResetForTests();

private:
    static inline engine::Ref<IapManager> instance_;
    static inline IapProcedureBase* registered_ = nullptr;
};

}  // namespace GameFrame
