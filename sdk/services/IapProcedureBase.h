#pragma once
// IapProcedureBase: the purchase procedure each game derives once. It loads the product table
// "ProductConfigs.xml", registers with IapManager, runs a purchase (login advice, unfinished-
// order prompt, new order, waiting UI with a 30 s time-out), reacts to the native answers,
// polls for failed and to-be-fixed orders, restores purchases and asks for subscriptions.
// The subclass delivers products and may supply its own waiting UI and unfinished-order prompt.
//
//   class ShopIap : public GameFrame::IapProcedureBase {
//       void SendProduct(const std::string& productID) override { GrantItems(productID); }
//       ...
//   };
//   iap.InitIap(true, true);
//   iap.RequestBuyProduct(iap.GetCurrProductId("gem_pack_1"), "", false, false);
//
// Every paid order is delivered once: a ledger of delivered order ids, kept per game in the player
// store and in a file of its own beside it (either copy alone suffices), is checked by the
// success answer, both polls and restore; delivery is saved (models and player store) and
// recorded before the order is confirmed to the platform. What an order grants and its ledger
// entry are written as one save group (FileManager's journal), so a kill at any moment leaves
// both on the disk or neither: the order is never lost nor given twice.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Box.h"
#include "sdk/services/ProductData.h"

namespace GameFrame {

class IapProcedureBase {
public:
    static constexpr const char* ProductConfigsFile = "ProductConfigs.xml";
    static constexpr float PurchaseTimeoutSeconds = 30.0f;
    // Player-store key prefix of the delivered-order ledger; the game name follows.
    static constexpr const char* DeliveredOrdersKey = "GF_IapDeliveredOrders_";
    // The ledger's own file in the player store's folder: "<prefix><game>.txt", the same ids.
    static constexpr const char* DeliveredOrdersFilePrefix = "IapDeliveredOrders_";

    IapProcedureBase() = default;
    IapProcedureBase(const IapProcedureBase&) = delete;
    IapProcedureBase& operator=(const IapProcedureBase&) = delete;
    virtual ~IapProcedureBase();

    virtual void InitIap(bool useFrameworkWaitingUI, bool useFrameworkUnfinishedTips);
    virtual std::string GetCurrProductId(const std::string& GameKey);
    virtual void BugProduct(const std::string& productID, const std::string& ext);
    virtual void OnPlatformPaySucceeded(const std::string& orderId);
    virtual void OnPayFailed(const std::string& orderId, const std::string& errorMsg);
    virtual void UnFinishOrderTipsResult(int32_t result);
    virtual void SendRestoreOrdersProduct(const std::string& productID, int32_t state,
                                          const std::string& expiresDate) = 0;
    virtual void SendRestoreOrdersProduct(const std::vector<std::string>& productIDs) = 0;
    virtual void SendFixOrdersProduct(const std::vector<std::string>& productIDs) = 0;
    virtual void SendFailedOrdersProduct(const std::vector<std::string>& productIDs) = 0;
    virtual void SendProduct(const std::string& productID) = 0;
    virtual void ShowUnFinishOrderTips(std::function<void(int32_t)> onResult) = 0;
    virtual void ShowWaitLodingUI() = 0;
    virtual void CloseWaitLodingUI() = 0;
    // Whether the game can deliver this store product; by default, when a row of the product
    // table names it. A game whose own item table decides overrides it. An order of a product
    // that cannot be delivered is neither delivered nor confirmed: it stays open at the store.
    virtual bool CanDeliverProduct(const std::string& productID) const;

    void RequestBuyProduct(const std::string& productID, const std::string& ext, bool testIsSucceed = false,
                           bool hasUnFinishOrder = false);
    void RequestRestore();
    bool CheckProductId(const std::string& GameKey, const std::string& productID) const;
    std::optional<ProductData> FindProduct(const std::string& GameKey) const;
    void CheckSubscriptionResult(const std::string& GameKey);
    void UpdateProcedure();

    // Native answers, through IapManager.
    void AbortCurrentPurchase();
    // The native layer announced the order of the purchase in progress.
    void OnNewOrder(const std::string& orderId);
    void OnPlatformOrders(bool isFix, const std::vector<PlatformOrder>& orders);
    void OnRestoreOrders(const std::vector<PlatformOrder>& orders);
    void OnSubscriptionResult(const std::string& productID, const std::string& iStatue,
                              const std::string& expiresDate);

    // Product table: nullopt on failure (logged); parses the bytes of "ProductConfigs.xml".
    bool ParseProductConfigs(const std::optional<std::string>& bytes);
    void OnProductConfigsLoaded(const std::optional<std::string>& bytes);
    void ResetIapState();

    // Whether the order id is in this game's delivered-order ledger.
    static bool IsOrderDelivered(const std::string& orderId);

    // Inspection (tests, debug window).
    bool IsReady() const { return isReady; }
    bool IsWaiting() const { return isWaiting; }
    bool IsSupportPay() const { return isSupportPay; }
    const std::string& CurrProductID() const { return currProductID; }
    const std::string& CurrOrderId() const { return currOrderId; }
    const std::string& ProductKey() const { return productKey; }
    const std::optional<std::map<std::string, ProductData>>& ProductConfigs() const { return dicProductConfigs; }
    const std::map<std::string, int32_t>& UnFinishTipsCounts() const { return unFinishTipsCounts; }

    int32_t UnFinishTipsCount = 3;
    float UpdateFixOrdersTimes = 30.0f;
    float UpdateFailedOrdersTimes = 1.0f;

protected:
    std::map<std::string, int32_t> unFinishTipsCounts;
    bool isSupportPay = true;
    std::string currProductID;
    bool isWaiting = false;
    bool useFrameworkWaitingUI = false;
    bool useFrameworkUnfinishedTips = false;
    std::optional<std::map<std::string, ProductData>> dicProductConfigs;
    std::string productKey;
    std::string currOrderId;
    bool isReady = false;
    float waitBeginTime = 0.0f;
    float lastFixOrdersTime = 0.0f;
    float lastFailedOrdersTime = 0.0f;

private:
    void OnMineGameExitLogic(const engine::BoxArray* args);
    void CheckUserLogin(std::function<void()> next);
    void StartBuyProduct(const std::string& productID, const std::string& ext);
    void ShowWaitingWithTimeout();
    void CloseWaiting();
    void CheckPurchaseTimeout();
    void OnTimeoutWaitAgain();
    void OnTimeoutGiveUp();
    // Adds the ids to the ledger (the player store's key and the ledger's file) and saves the
    // models and the store; called inside a save group with the delivery.
    static void SaveDelivery(const std::vector<std::string>& orderIds);
    static std::vector<std::string> LoadLedger();
    // CanDeliverProduct, logging a refusal once per order (the polls report it again every second).
    bool Deliverable(const std::string& orderId, const std::string& productID);

    // Each announced order id with the product it was opened for.
    std::map<std::string, std::string> orderProducts_;
    std::vector<std::string> undeliverableLogged_;
    bool listening_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameFrame
