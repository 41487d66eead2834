/*
 * Forwards purchase requests to static Java methods, handing the text arguments on unchanged and
 * in the order they came. Most calls go through BridgeCall, which also takes a text of the named
 * arguments; the two order polls call the Java object directly. Yes-or-no questions and the check
 * interval come back as return values, while order lists, payment results and subscription states
 * arrive later as messages to IapManager.
 */
#include "sdk/services/IapAndroid.h"

#include "sdk/bridge/AndroidClass.h"
#include "sdk/bridge/BridgeCall.h"

namespace GameFrame {
namespace {

const engine::AndroidJavaObject& Game() {
    return AndroidClass::GameActHelper();
}

}  // namespace

bool IapAndroid::IsSupportPayStatic() {
    return BridgeCall::Java<bool>(Game(), "isSupportPayStatic", "");
}
bool IapAndroid::HasUnFinishOrderStatic(const std::string& productID) {
    return BridgeCall::Java<bool>(Game(), "hasUnFinishOrderStatic", BridgeLog::Arg("productID", productID), productID);
}
void IapAndroid::NewOrderInfoByGameStatic(const std::string& productID, const std::string& ext) {
    BridgeCall::Java<void>(Game(), "newOrderInfoByGameStatic",
                           BridgeLog::Arg("productID", productID) + BridgeLog::Arg("ext", ext), productID, ext);
}
void IapAndroid::BuySuccessCallBackFormUserStatic(const std::string& orderId) {
    BridgeCall::Java<void>(Game(), "buySuccessCallBackFormUserStatic", BridgeLog::Arg("orderId", orderId), orderId);
}
// Returns nothing to the caller: the list comes back as the text given to
// IapManager::getFailedOrdersByPlatCallback.
void IapAndroid::GetFailedOrdersByPlatStatic() {
    // The poll runs every second: it writes no log line.
    Game().CallStatic<void>("getFailedOrdersByPlatStatic");
}
// Bypasses BridgeCall like the failed-order poll, as the same per-frame code drives both.
void IapAndroid::GetFixOrdersByPlatStatic() {
    Game().CallStatic<void>("getFixOrdersByPlatStatic");
}
// The status travels as text: the purchase procedure reports a handled fix order with "1" and an
// empty msg.
void IapAndroid::FixOrderResultByPlatStatic(const std::string& orderId, const std::string& orderStats,
                                            const std::string& msg) {
    BridgeCall::Java<void>(Game(), "fixOrderResultByPlatStatic",
                           BridgeLog::Arg("orderId", orderId) + BridgeLog::Arg("orderStats", orderStats) +
                               BridgeLog::Arg("msg", msg),
                           orderId, orderStats, msg);
}
bool IapAndroid::IsNeedResotreStatic() {
    return BridgeCall::Java<bool>(Game(), "isNeedResotreStatic", "");
}
void IapAndroid::StartRestoreStatic() {
    BridgeCall::Java<void>(Game(), "startRestoreStatic", "");
}
int32_t IapAndroid::GetZhifuCheckIntervalStatic() {
    return BridgeCall::Java<int32_t>(Game(), "getZhifuCheckIntervalStatic", "");
}
// The state and expiry date are not returned here; they reach
// IapManager::getSubscriptionResultCallBack.
void IapAndroid::GetSubscriptionResultStatic(const std::string& pProductID, const std::string& pProductKey) {
    BridgeCall::Java<void>(AndroidClass::PayManagerTemplate(), "getSubscriptionResultStatic",
                           BridgeLog::Arg("pProductID", pProductID) + BridgeLog::Arg("pProductKey", pProductKey),
                           pProductID, pProductKey);
}

}  // namespace GameFrame
