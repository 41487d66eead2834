#pragma once
// IapAndroid: the Java calls of the purchase service (GameActHelper; the subscription query on
// PayManagerTemplate). Each logs its line; queries also log what the layer answered.
#include <cstdint>
#include <string>

namespace GameFrame {

class IapAndroid {
public:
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
};

// The iOS side has no calls.
class IapIOS {};

}  // namespace GameFrame
