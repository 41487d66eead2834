/*
 * Stands between the native purchase layer and the purchase procedure of the running game.
 * Outgoing calls are static and wrap the matching IapAndroid call; answers arrive as named
 * messages with a text payload, are parsed here and are passed to the registered procedure. The
 * procedure is held as a plain pointer that this class does not own, so it has to be cleared
 * before the procedure dies. Each frame Update also drives the procedure's polls and timeout,
 * which therefore stand still while none is registered.
 */
#include "sdk/services/IapManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/StaticState.h"
#include "engine/platform/Log.h"
#include "sdk/bridge/BridgeCall.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/bridge/Util.h"
#include "sdk/services/IapAndroid.h"
#include "sdk/services/IapProcedureBase.h"

namespace GameFrame {

// The names are the contract with the native side and must match what it sends letter for letter;
// note the capital B in getSubscriptionResultCallBack, unlike the other names.
IapManager::IapManager() {
    OnMessage("startNewOrderCallback", &IapManager::startNewOrderCallback);
    OnMessage("platSucceedCallback", &IapManager::platSucceedCallback);
    OnMessage("payFailedCallback", &IapManager::payFailedCallback);
    OnMessage("getFailedOrdersByPlatCallback", &IapManager::getFailedOrdersByPlatCallback);
    OnMessage("getFixOrdersByPlatCallback", &IapManager::getFixOrdersByPlatCallback);
    OnMessage("startRestoreStaticCallback", &IapManager::startRestoreStaticCallback);
    OnMessage("getSubscriptionResultCallBack", &IapManager::getSubscriptionResultCallBack);
}

void IapManager::Awake() {
    instance_ = SelfRef<IapManager>();
}

void IapManager::Update() {
    if (registered_) registered_->UpdateProcedure();
}

// Compares first, so destroying an older object does not wipe the reference to one that woke after
// it.
void IapManager::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

// Called from the procedure's destructor. The comparison keeps a dying procedure from removing
// another that registered in the meantime.
void IapManager::ForgetIapProcedure(const IapProcedureBase* procedure) {
    if (registered_ == procedure) registered_ = nullptr;
}

// ---- outgoing calls ----

bool IapManager::IsSupportPayStatic() {
    return BridgeCall::Facade<bool>("isSupportPayStatic", "", [] { return IapAndroid::IsSupportPayStatic(); });
}

bool IapManager::HasUnFinishOrderStatic(const std::string& productID) {
    // The lambda holds its arguments by reference, as do the others below, so it has to run before
    // this method returns.
    return BridgeCall::Facade<bool>("hasUnFinishOrderStatic", BridgeLog::Arg("productID", productID),
                                    [&] { return IapAndroid::HasUnFinishOrderStatic(productID); });
}

void IapManager::NewOrderInfoByGameStatic(const std::string& productID, const std::string& ext) {
    BridgeCall::Facade<void>("newOrderInfoByGameStatic",
                             BridgeLog::Arg("productID", productID) + BridgeLog::Arg("ext", ext),
                             [&] { IapAndroid::NewOrderInfoByGameStatic(productID, ext); });
}

void IapManager::BuySuccessCallBackFormUserStatic(const std::string& orderId) {
    BridgeCall::Facade<void>("buySuccessCallBackFormUserStatic", BridgeLog::Arg("orderId", orderId),
                             [&] { IapAndroid::BuySuccessCallBackFormUserStatic(orderId); });
}

// The two polls do not pass through BridgeCall::Facade, so they test the ignore-SDK switch
// themselves.
void IapManager::GetFailedOrdersByPlatStatic() {
    if (!PLXSDKManager::IsIgnoreSDK()) IapAndroid::GetFailedOrdersByPlatStatic();
}

void IapManager::GetFixOrdersByPlatStatic() {
    if (!PLXSDKManager::IsIgnoreSDK()) IapAndroid::GetFixOrdersByPlatStatic();
}

void IapManager::FixOrderResultByPlatStatic(const std::string& orderId, const std::string& orderStats,
                                            const std::string& msg) {
    BridgeCall::Facade<void>(
        "fixOrderResultByPlatStatic",
        BridgeLog::Arg("orderId", orderId) + BridgeLog::Arg("orderStats", orderStats) + BridgeLog::Arg("msg", msg),
        [&] { IapAndroid::FixOrderResultByPlatStatic(orderId, orderStats, msg); });
}

bool IapManager::IsNeedResotreStatic() {
    return BridgeCall::Facade<bool>("isNeedResotreStatic", "", [] { return IapAndroid::IsNeedResotreStatic(); });
}

void IapManager::StartRestoreStatic() {
    BridgeCall::Facade<void>("startRestoreStatic", "", [] { IapAndroid::StartRestoreStatic(); });
}

int32_t IapManager::GetZhifuCheckIntervalStatic() {
    return BridgeCall::Facade<int32_t>("getZhifuCheckIntervalStatic", "",
                                       [] { return IapAndroid::GetZhifuCheckIntervalStatic(); });
}

void IapManager::GetSubscriptionResultStatic(const std::string& pProductID, const std::string& pProductKey) {
    BridgeCall::Facade<void>("getSubscriptionResultStatic",
                             BridgeLog::Arg("pProductID", pProductID) + BridgeLog::Arg("pProductKey", pProductKey),
                             [&] { IapAndroid::GetSubscriptionResultStatic(pProductID, pProductKey); });
}

// ---- native answers ----

void IapManager::startNewOrderCallback(const std::string& data) {
    const std::string orderId = Util::GetText(Util::DataParse(data), "orderId");
    engine::Log::Info("SDK回调startNewOrderCallback orderId[" + orderId + "]");
    // The answer is logged before this test, so it leaves a trace even when no procedure is there
    // to take it.
    if (!registered_) return;
    // Without an id there is nothing to pay for: the abort closes the waiting display and forgets
    // the product, so a later order id is not tied to it.
    if (orderId.empty()) {
        engine::Log::Info("订单为空");
        registered_->AbortCurrentPurchase();
        return;
    }
    registered_->OnNewOrder(orderId);
}

void IapManager::platSucceedCallback(const std::string& data) {
    const std::string orderId = Util::GetText(Util::DataParse(data), "orderId");
    engine::Log::Info("SDK回调platSucceedCallback orderId[" + orderId + "]");
    // An empty or unknown id is passed on as well; the procedure rejects ids it has no product
    // for.
    if (registered_) registered_->OnPlatformPaySucceeded(orderId);
}

void IapManager::payFailedCallback(const std::string& data) {
    std::optional<Util::Json> map = Util::DataParse(data);
    const std::string orderId = Util::GetText(map, "orderId");
    const std::string errorMsg = Util::GetText(map, "errorMsg");
    engine::Log::Info("SDK回调payFailedCallback orderId[" + orderId + "] errorMsg[" + errorMsg + "]");
    // An empty orderId is meaningful here: the procedure takes it as a failure of the current
    // purchase.
    if (registered_) registered_->OnPayFailed(orderId, errorMsg);
}

std::optional<std::vector<PlatformOrder>> IapManager::DataParesOrders(const std::string& data) {
    // With exceptions switched off, malformed text gives a discarded value instead of a throw, and
    // the next test catches it. An empty array is valid and gives an empty list, not nullopt. For
    // example, [{"orderNo":"A1","prodId":"p1"}, 5] gives one order, A1.
    Util::Json parsed = Util::Json::parse(data, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) {
        engine::Log::Info("解析订单信息错误=====" + data);
        return std::nullopt;
    }
    std::vector<PlatformOrder> orders;
    for (const Util::Json& entry : parsed) {
        // An entry that is not an object carries no order: it is skipped.
        if (!entry.is_object()) continue;
        // The values are set by position, so they must follow the field order of PlatformOrder.
        // The JSON names differ from the fields: platStatus ends up in orderStats.
        orders.push_back({Util::GetText(entry, "orderNo"), Util::GetText(entry, "prodId"),
                          Util::GetText(entry, "platStatus"), Util::GetText(entry, "clientStatus"), ""});
    }
    return orders;
}

void IapManager::getFailedOrdersByPlatCallback(const std::string& data) {
    if (!registered_) return;
    // The flag tells the procedure which list this is: false for failed orders, which it filters
    // by status, true for fix orders, which it takes whatever their status.
    if (auto orders = DataParesOrders(data)) registered_->OnPlatformOrders(false, *orders);
}

void IapManager::getFixOrdersByPlatCallback(const std::string& data) {
    if (!registered_) return;
    if (auto orders = DataParesOrders(data)) registered_->OnPlatformOrders(true, *orders);
}

void IapManager::startRestoreStaticCallback(const std::string& data) {
    if (!registered_) return;
    // Text that is not an array never reaches the procedure, so the waiting display of a restore
    // then ends by timeout instead.
    if (auto orders = DataParesOrders(data)) registered_->OnRestoreOrders(*orders);
}

void IapManager::getSubscriptionResultCallBack(const std::string& data) {
    engine::Log::Info("IAP: getSubscriptionResultCallBack:data=[" + data + "]");
    std::optional<Util::Json> map = Util::DataParse(data);
    const std::string id = Util::GetText(map, "pProductID");
    const std::string state = Util::GetText(map, "iStatue");
    const std::string date = Util::GetText(map, "expiresDate");
    engine::Log::Info("SDK回调getSubscriptionResultCallBack pProductID[" + id + "] iStatue[" + state +
                      "]  expiresDate[" + date + "]");
    // The state goes on as raw text; the procedure turns it into a number.
    if (registered_) registered_->OnSubscriptionResult(id, state, date);
}

// Both statics outlive any single manager object, so they are cleared with the engine; otherwise
// the next run would start with a stale procedure pointer.
void IapManager::ResetForTests() {
    instance_ = nullptr;
    registered_ = nullptr;
}

}  // namespace GameFrame

ENGINE_RESET_WITH_ENGINE(GameFrame::IapManager::ResetForTests)
