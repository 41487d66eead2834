/*
 * Runs a game's purchases from the request to the delivery of the goods. InitIap starts loading
 * the product table, and only when that ends well does the object register with IapManager and
 * begin to receive answers and frame updates. A purchase passes the login and unfinished-order
 * checks, gets an order id that is tied to its product, and is delivered when payment succeeds;
 * polled and restored orders are delivered from lists. These paths share a ledger of delivered
 * order ids, consulted before granting and saved in one group with the goods. The platform is told
 * only after that commit, so a lost confirmation can be repeated without granting again.
 */
#include "sdk/services/IapProcedureBase.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/XmlDocument.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/lang/GameFrameWorkLang.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/files/FileManager.h"
#include "framework/resources/files/GamePath.h"
#include "framework/resources/files/SaveGroup.h"
#include "framework/ui/ConfirmTips.h"
#include "sdk/bridge/AppUserManager.h"
#include "sdk/bridge/SDKToolManager.h"
#include "sdk/services/IapManager.h"
#include "sdk/services/LoginProcedureBase.h"

namespace GameFrame {
namespace {

float Now() {
    return engine::Time::time();
}

// The game name is part of the key, so each game keeps its own ledger in the player store.
std::string LedgerKey() {
    return std::string(IapProcedureBase::DeliveredOrdersKey) + AppSetting::MineGameName();
}

// The ledger's own file beside the player store: "" when there is no game or store folder.
std::string LedgerFile() {
    const std::string& game = AppSetting::MineGameName();
    const std::string& folder = GamePath::Instance().UserDataPath();
    if (game.empty() || folder.empty()) return {};
    return folder + IapProcedureBase::DeliveredOrdersFilePrefix + game + ".txt";
}

// The ids of a ledger's text; `whole` is false when it is not a list of ids only (the ids in
// it are still given).
std::vector<std::string> LedgerIds(const std::string& text, bool& whole) {
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    std::vector<std::string> ids;
    // Starts as "is it a list" and is lowered by a bad entry. For example, ["A1", 5, ""] gives A1
    // with whole false, {"a":1} gives no ids with whole false, and [] gives no ids with whole
    // true.
    whole = parsed.is_array();
    if (!whole) return ids;
    for (const nlohmann::json& id : parsed) {
        if (id.is_string() && !id.get<std::string>().empty()) {
            ids.push_back(id.get<std::string>());
        } else {
            whole = false;
        }
    }
    return ids;
}

// Appends the ids `into` lacks; an empty id is no order and is left out.
void AddIds(std::vector<std::string>& into, const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        // Searching the growing list also removes repeats within `ids` itself, and keeps the order
        // of first appearance.
        if (!id.empty() && std::find(into.begin(), into.end(), id) == into.end()) into.push_back(id);
    }
}

// The ledger as one handler sees it: read on the first question (never for an empty id, which is
// no order) and kept for the rest of the handler, so a list of orders reads it once.
class LedgerView {
public:
    explicit LedgerView(std::vector<std::string> (*load)()) : load_(load) {}

    bool Holds(const std::string& orderId) {
        if (orderId.empty()) return false;
        if (!ids_) ids_ = load_();
        return std::find(ids_->begin(), ids_->end(), orderId) != ids_->end();
    }
    // The ids just saved as delivered; a ledger not read yet reads them from the disk later.
    void Add(const std::vector<std::string>& orderIds) {
        if (ids_) AddIds(*ids_, orderIds);
    }

private:
    std::vector<std::string> (*load_)();
    // Unset means not read yet, which differs from read and found empty; an empty ledger is thus
    // not read again for each order.
    std::optional<std::vector<std::string>> ids_;
};

// Reads the packaged file a frame later, as a fetch of the packaged assets would answer.
engine::Routine LoadProductConfigs(std::function<void(const std::optional<std::string>&)> done) {
    // The table is one file for all games, at the root of the packaged assets.
    const std::string path = engine::Paths::streamingAssetsPath() + "/" + IapProcedureBase::ProductConfigsFile;
    CLog::LogFrame("加载商品配置表=" + path);
    // The frame's wait means `done` cannot run inside InitIap, which sets its two display flags
    // only after starting this routine.
    co_await engine::NextFrame{};
    std::optional<std::string> bytes = engine::File::ReadAllText(path);
    if (!bytes) {
        // A missing file is still reported, as nullopt, so the procedure can finish its start
        // without a table.
        done(std::nullopt);
        CLog::LogFrame("加载商品配置表发生错误=" + std::string("cannot read ") + path);
        co_return;
    }
    done(bytes);
}

}  // namespace

// Cuts the ties that could reach a dead object: pending callbacks find alive_ false or expired,
// the exit event loses its handler, and IapManager drops its pointer if it is this one.
IapProcedureBase::~IapProcedureBase() {
    *alive_ = false;
    if (listening_) {
        MsgDispatcher::RemoveEventListener("MineGameExitLogic",
                                           MsgDispatcher::EventHandler(this, &IapProcedureBase::OnMineGameExitLogic));
    }
    IapManager::ForgetIapProcedure(this);
}

// Returns before the procedure is usable: isReady and the registration follow in
// OnProductConfigsLoaded, at least a frame later. Payment support is asked once here, and
// purchases and polls go by that stored answer.
void IapProcedureBase::InitIap(bool useFrameworkWaitingUI_, bool useFrameworkUnfinishedTips_) {
    // Every game entry subscribes again: a game's exit drops every listener of the bus. The old
    // subscription (still there when a game initialises twice) is taken off first.
    const MsgDispatcher::EventHandler onExit(this, &IapProcedureBase::OnMineGameExitLogic);
    MsgDispatcher::RemoveEventListener("MineGameExitLogic", onExit);
    MsgDispatcher::AddEventListener("MineGameExitLogic", onExit);
    listening_ = true;
    isSupportPay = IapManager::IsSupportPayStatic();
    // The routine can outlive this object, so it carries a weak token and tests it before touching
    // `this`. The dialogs further down use the same pattern.
    std::weak_ptr<bool> alive = alive_;
    UpdateManager::Instance()->StartCoroutine(LoadProductConfigs([this, alive](const std::optional<std::string>& b) {
        if (!alive.expired() && *alive.lock()) OnProductConfigsLoaded(b);
    }));
    useFrameworkWaitingUI = useFrameworkWaitingUI_;
    useFrameworkUnfinishedTips = useFrameworkUnfinishedTips_;
}

// ---- product table ----

bool IapProcedureBase::ParseProductConfigs(const std::optional<std::string>& bytes) {
    // The result tells whether the procedure may register, not whether a table was read. A missing
    // file counts as success and leaves the table as it was; with none loaded, purchases are
    // refused and unknown orders stay open.
    if (!bytes) {
        CLog::Error("本地不存在内购配置文件");
        return true;
    }
    // Rows are gathered aside and moved in only at the end, so a file that fails to parse leaves
    // an earlier table untouched.
    std::map<std::string, ProductData> table;
    std::optional<engine::XmlDocument> doc = engine::XmlDocument::Parse(*bytes);
    if (!doc) {
        CLog::Error("商品配置表ProductConfigs.xml格式错误");
        return false;
    }
    engine::XmlElement products = doc->Root();
    if (products.Name() != "Products") {
        CLog::Error("商品配置表ProductConfigs.xml缺少根节点Products");
        return false;
    }
    // Only the subscription query uses this key, so its absence is a warning and the previous
    // value stays.
    if (products.HasAttribute("ProductKey")) {
        productKey = products.Attribute("ProductKey");
    } else {
        CLog::Warning("未找到订阅商品的查询ProductKey");
    }
    CLog::LogFrame("ProductKey=" + productKey);
    for (const engine::XmlElement& child : products.Children()) {
        ProductData row{child.Attribute("GameKey"), child.Attribute("productID"), child.Attribute("productType")};
        // The first row of a GameKey wins. With rows (k1, a) and (k1, b), k1 stays a and the
        // second is logged. Two different GameKeys may share one productID.
        if (table.contains(row.GameKey)) {
            CLog::Error("初始化商品列表错误，存在相同的商品ID[" + row.GameKey + "]");
            continue;
        }
        table.emplace(row.GameKey, row);
    }
    dicProductConfigs = std::move(table);
    return true;
}

void IapProcedureBase::OnProductConfigsLoaded(const std::optional<std::string>& bytes) {
    // A table that is not well-formed XML leaves the procedure unregistered.
    if (!ParseProductConfigs(bytes)) return;
    unFinishTipsCounts.clear();
    // Set one full interval back so the first poll comes almost at once. With an interval of 10
    // and a clock at 50 this stores 40; the test is a strict "greater than", so the poll fires on
    // the first frame after 50. The failed-order timer below works alike.
    lastFixOrdersTime = Now() - UpdateFixOrdersTimes;
    isReady = true;
    lastFailedOrdersTime = Now() - UpdateFailedOrdersTimes;
    // Registration comes last: from here on IapManager forwards answers and frames, and they need
    // the table, timers and flag set above.
    IapManager::SetIapProcedure(this);
    CLog::LogFrame("IAP:内购初始化完成");
}

void IapProcedureBase::OnMineGameExitLogic(const engine::BoxArray* /*args*/) {
    ResetIapState();
}

// Stops polls and refuses new purchases, but does not unregister. Answers can still arrive;
// without a table their products count as undeliverable, so orders not yet in the ledger are left
// unconfirmed.
void IapProcedureBase::ResetIapState() {
    isReady = false;
    unFinishTipsCounts.clear();
    dicProductConfigs.reset();
}

bool IapProcedureBase::CheckProductId(const std::string& GameKey, const std::string& productID) const {
    if (!dicProductConfigs) return false;
    auto it = dicProductConfigs->find(GameKey);
    if (it == dicProductConfigs->end()) {
        CLog::LogFrame("CheckProductId错误,未找到GameKey[" + GameKey + "]");
        return false;
    }
    return it->second.productID == productID;
}

std::string IapProcedureBase::GetCurrProductId(const std::string& GameKey) {
    if (!dicProductConfigs) return {};
    auto it = dicProductConfigs->find(GameKey);
    if (it == dicProductConfigs->end()) {
        CLog::LogFrame("GetCurrProductId错误,未找到GameKey[" + GameKey + "]");
        return {};
    }
    return it->second.productID;
}

// Stays silent on a missing key, unlike the two lookups above; the caller logs it.
std::optional<ProductData> IapProcedureBase::FindProduct(const std::string& GameKey) const {
    if (!dicProductConfigs) return std::nullopt;
    auto it = dicProductConfigs->find(GameKey);
    if (it == dicProductConfigs->end()) return std::nullopt;
    return it->second;
}

// The table is keyed by GameKey while orders carry the store's productID, so this has to scan the
// rows. No table or an empty id means no.
bool IapProcedureBase::CanDeliverProduct(const std::string& productID) const {
    if (!dicProductConfigs || productID.empty()) return false;
    return std::any_of(dicProductConfigs->begin(), dicProductConfigs->end(),
                       [&](const auto& row) { return row.second.productID == productID; });
}

bool IapProcedureBase::Deliverable(const std::string& orderId, const std::string& productID) {
    if (CanDeliverProduct(productID)) return true;
    // Polls can bring the same open order again and again, so each order id is logged once. The
    // list lives in memory only and starts empty with a new procedure.
    if (std::find(undeliverableLogged_.begin(), undeliverableLogged_.end(), orderId) == undeliverableLogged_.end()) {
        undeliverableLogged_.push_back(orderId);
        CLog::Error("IAP:unknown product, order left unfinished: orderId[" + orderId + "] productID[" + productID + "]");
    }
    return false;
}

void IapProcedureBase::CheckSubscriptionResult(const std::string& GameKey) {
    CLog::LogFrame("IAP:发起订阅商品查询：GameKey=[" + GameKey + "]");
    std::optional<ProductData> row = FindProduct(GameKey);
    if (!row) {
        CLog::LogFrame("IAP:未找到对应商品配置：GameKey=[" + GameKey + "]");
        return;
    }
    // Only rows of type "2" are queried as subscriptions. The answer comes back later through
    // OnSubscriptionResult.
    if (row->productType != "2") {
        CLog::LogFrame("IAP:该商品不是订阅类型：GameKey=[" + GameKey + "]");
        return;
    }
    IapManager::GetSubscriptionResultStatic(row->productID, productKey);
}

// ---- buying ----

void IapProcedureBase::RequestBuyProduct(const std::string& productID, const std::string& ext,
                                         bool /*testIsSucceed*/, bool /*hasUnFinishOrder*/) {
    CLog::LogFrame("IAP:RequestBuyProduct：productID=[" + productID + "]");
    // A purchase that cannot start says so: the player would otherwise tap and see nothing.
    const char* refusal = !isSupportPay         ? "payment unsupported"
                          : !isReady            ? "purchase procedure not ready"
                          : !dicProductConfigs  ? "product table unreadable"
                          : productID.empty()   ? "empty product id"
                                                : nullptr;
    if (refusal) {
        CLog::Error(std::string("IAP:purchase cannot start (") + refusal + "): productID=[" + productID + "]");
        SDKToolManager::ShowToast(GameFrameWorkLang::Get(GameFrameWorkLangKey::BuyFailed));
        return;
    }
    // The product and ext are captured by value, because a dialog may delay the start until long
    // after this call has returned.
    CheckUserLogin([this, productID, ext] { StartBuyProduct(productID, ext); });
}

void IapProcedureBase::CheckUserLogin(std::function<void()> next) {
    CLog::LogFrame("IAP:CheckUserLogin");
    auto* login = dynamic_cast<LoginProcedureBase*>(AppUserManager::LoginProcedure());
    // With no login procedure or instance to ask, or an account of type AccountNumber, the
    // purchase goes on at once without a dialog.
    if (!login || !login->IsInstance() || login->AccountType() == AccountType::AccountNumber) {
        next();
        return;
    }
    // `next` carries a bare pointer to this procedure, so the dialog may run it only while the
    // token lives.
    std::weak_ptr<bool> alive = alive_;
    ConfirmTips::ShowConfirm(
        GameFrameWorkLang::Get(GameFrameWorkLangKey::Iap_UserTourist), [] {},
        GameFrameWorkLangKey::Iap_ContinueBuy, GameFrameWorkLangKey::Login_GoLogin, [alive, next] {
            if (!alive.expired()) next();
        });
}

void IapProcedureBase::StartBuyProduct(const std::string& productID, const std::string& ext) {
    CLog::LogFrame("IAP:StartBuyProduct:productID[" + productID + "]");
    // Set before any dialog opens, because UnFinishOrderTipsResult has no product argument and
    // reads it from here, and OnNewOrder later ties the order to it.
    currProductID = productID;
    const bool unfinished = IapManager::HasUnFinishOrderStatic(productID);
    if (!unfinished) {
        unFinishTipsCounts.erase(productID);
        BugProduct(productID, ext);
        return;
    }
    auto it = unFinishTipsCounts.find(productID);
    if (it != unFinishTipsCounts.end()) {
        // Limits the prompts per product. If the limit were 3, the first three tries would prompt
        // and leave the count at 1, 2 and 3, and the fourth would buy without asking. Later tries
        // also skip the prompt until the count is erased or the state is reset.
        if (it->second >= UnFinishTipsCount) {
            BugProduct(productID, ext);
            return;
        }
        ++it->second;
    } else {
        unFinishTipsCounts[productID] = 1;
    }
    std::weak_ptr<bool> alive = alive_;
    auto answer = [this, alive](int32_t result) {
        if (!alive.expired()) UnFinishOrderTipsResult(result);
    };
    if (useFrameworkUnfinishedTips) {
        ConfirmTips::ShowConfirm(
            GameFrameWorkLang::Get(GameFrameWorkLangKey::UnFinishOrderTips), [answer] { answer(0); },
            GameFrameWorkLangKey::True, GameFrameWorkLangKey::Fasle, [answer] { answer(1); });
    } else {
        // The game's own dialog must call `answer` with 0 to buy; any other number cancels.
        ShowUnFinishOrderTips(answer);
    }
}

void IapProcedureBase::UnFinishOrderTipsResult(int32_t result) {
    if (result == 0) {
        // Going on forgets the count, so the product can prompt the full number of times again.
        // Cancelling drops the product but keeps the count.
        unFinishTipsCounts.erase(currProductID);
        BugProduct(currProductID, "");
    } else {
        currProductID.clear();
    }
}

void IapProcedureBase::BugProduct(const std::string& productID, const std::string& ext) {
    CLog::LogFrame("IAP:BugProduct:productID[" + productID + "]");
    if (productID.empty()) return;
    // The wait starts before the request goes out, so even an immediate answer finds a wait to
    // close.
    ShowWaitingWithTimeout();
    IapManager::NewOrderInfoByGameStatic(productID, ext);
}

void IapProcedureBase::ShowWaitingWithTimeout() {
    if (useFrameworkWaitingUI) {
        ConfirmTips::ShowLoadingUI();
    } else {
        ShowWaitLodingUI();
    }
    // Arms CheckPurchaseTimeout, which measures from waitBeginTime; every new wait gets the full
    // time.
    isWaiting = true;
    waitBeginTime = Now();
}

// Picks the display by the same flag that opened it, so the flag must not change during a wait. It
// also closes the confirm dialog, so a timeout question does not stay on screen after the answer
// has come.
void IapProcedureBase::CloseWaiting() {
    if (useFrameworkWaitingUI) {
        ConfirmTips::CloseLoadingUI();
    } else {
        CloseWaitLodingUI();
    }
    isWaiting = false;
    ConfirmTips::CloseConfirm();
}

void IapProcedureBase::AbortCurrentPurchase() {
    CloseWaiting();
    currProductID.clear();
}

void IapProcedureBase::OnNewOrder(const std::string& orderId) {
    // Holds only the latest order and decides which answers may end the wait; what to deliver
    // comes from orderProducts_. An order id that arrives after an abort finds no product and is
    // not tied to one, so a success for it is rejected later.
    currOrderId = orderId;
    // The order keeps the product it was opened for, whatever later purchases do.
    if (!currProductID.empty()) orderProducts_[orderId] = currProductID;
}

// ---- payment answers ----

void IapProcedureBase::OnPlatformPaySucceeded(const std::string& orderId) {
    auto order = orderProducts_.find(orderId);
    // An order this procedure did not open, or has already finished, is only logged: nothing is
    // delivered or confirmed here.
    if (orderId.empty() || order == orderProducts_.end()) {
        engine::Log::Info("订单号异常:orderId=[" + orderId + "]  currOrderId=[" + currOrderId + "]");
        return;
    }
    const std::string productID = order->second;
    // A late success for an earlier order must not end the newer purchase's wait. With A1 open for
    // p1 and then A2 for p2, success of A1 delivers p1 while the wait for A2 goes on.
    if (orderId == currOrderId) {
        CloseWaiting();
        currProductID.clear();
    }
    const bool delivered = IsOrderDelivered(orderId);
    // The ledger is asked first: an order already delivered needs no product row any more, only
    // its confirmation.
    if (!delivered && !Deliverable(orderId, productID)) {
        // Paid for something this game cannot give: not confirmed, so the store keeps it open.
        orderProducts_.erase(order);
        SDKToolManager::ShowToast(GameFrameWorkLang::Get(GameFrameWorkLangKey::BuyFailed));
        return;
    }
    if (!delivered) {
        // What the order grants and the record of the order reach the disk in one group.
        SaveGroup group;
        SendProduct(productID);
        SaveDelivery({orderId});
        group.Commit();
        SDKToolManager::ShowToast(GameFrameWorkLang::Get(GameFrameWorkLangKey::IapBuySuc));
    } else {
        CLog::LogFrame("IAP:订单已发货,不再重复发货 orderId[" + orderId + "]");
    }
    orderProducts_.erase(order);
    // Sent after the commit, and also for an order found in the ledger. If the program stops
    // between the two, the goods are on record and a repeated answer leads to the confirmation
    // alone.
    IapManager::BuySuccessCallBackFormUserStatic(orderId);
}

void IapProcedureBase::OnPayFailed(const std::string& orderId, const std::string& /*errorMsg*/) {
    // A failure speaks for its own order only: one of an earlier purchase leaves this one be.
    if (!orderId.empty() && orderId != currOrderId) {
        CLog::LogFrame("IAP:失败回调不属于当前订单 orderId[" + orderId + "] currOrderId[" + currOrderId + "]");
        return;
    }
    CloseWaiting();
    currProductID.clear();
}

// ---- per-frame ----

void IapProcedureBase::UpdateProcedure() {
    if (!isSupportPay || !isReady) return;
    const float now = Now();
    // The time is stored before the call and does not wait for the answer, so a poll that brings
    // nothing is simply repeated after an interval. The ledger keeps overlapping lists from
    // delivering an order twice.
    if (now - lastFixOrdersTime > UpdateFixOrdersTimes) {
        lastFixOrdersTime = now;
        IapManager::GetFixOrdersByPlatStatic();
    }
    if (now - lastFailedOrdersTime > UpdateFailedOrdersTimes) {
        lastFailedOrdersTime = now;
        IapManager::GetFailedOrdersByPlatStatic();
    }
    CheckPurchaseTimeout();
}

void IapProcedureBase::CheckPurchaseTimeout() {
    if (!isWaiting || Now() - waitBeginTime < PurchaseTimeoutSeconds) return;
    // Cleared before the dialog opens, or the next frame would find the wait overdue again and
    // open another. The waiting display itself stays up.
    isWaiting = false;
    std::weak_ptr<bool> alive = alive_;
    ConfirmTips::ShowConfirm(
        GameFrameWorkLang::Get(GameFrameWorkLangKey::TimeOutTipes),
        [this, alive] {
            if (!alive.expired()) OnTimeoutWaitAgain();
        },
        GameFrameWorkLangKey::True, GameFrameWorkLangKey::Fasle,
        [this, alive] {
            if (!alive.expired()) OnTimeoutGiveUp();
        });
}

// Only restarts the clock, for a full new period; the waiting display was not closed, so it needs
// no reopening.
void IapProcedureBase::OnTimeoutWaitAgain() {
    isWaiting = true;
    waitBeginTime = Now();
}

void IapProcedureBase::OnTimeoutGiveUp() {
    // Gives up the wait, not the order: the product and its tie to the order id stay, so a payment
    // that succeeds later is still delivered.
    CloseWaiting();
}

// ---- order lists and restore ----

void IapProcedureBase::OnPlatformOrders(bool isFix, const std::vector<PlatformOrder>& orders) {
    // Works in two passes, first delivering and saving, then confirming. In a failed-order list,
    // A1 (p1, orderStats "1", clientStatus "0") is delivered and confirmed, A2 (p1, "0", "0") is
    // neither, and A3 without a product stays open unless the ledger holds it.
    std::vector<std::string> ids;
    std::vector<std::string> delivered;
    std::vector<std::string> undeliverable;
    LedgerView ledger(&LoadLedger);
    for (const PlatformOrder& order : orders) {
        const bool wanted = isFix || (order.orderStats == "1" && order.clientStatus == "0");
        if (!wanted || order.productID.empty()) continue;
        // A delivered order skips the product check, so it still gets confirmed after its product
        // has left the table. An undeliverable one is remembered so that the second pass does not
        // confirm it.
        if (!ledger.Holds(order.orderId) && !Deliverable(order.orderId, order.productID)) {
            undeliverable.push_back(order.orderId);
            continue;
        }
        // Each order once: not when an earlier answer, poll or restore delivered it, nor twice
        // within one list.
        if (ledger.Holds(order.orderId) ||
            std::find(delivered.begin(), delivered.end(), order.orderId) != delivered.end()) {
            continue;
        }
        // Products and order ids go to two lists in step: the game gets the products, the ledger
        // gets the ids.
        ids.push_back(order.productID);
        delivered.push_back(order.orderId);
    }
    // A poll with nothing new opens no save group and writes nothing.
    if (!ids.empty()) {
        SaveGroup group;
        if (isFix) {
            SendFixOrdersProduct(ids);
        } else {
            SendFailedOrdersProduct(ids);
        }
        SaveDelivery(delivered);
        // The view was read before the save, so the new ids are added to it for the second pass to
        // find.
        ledger.Add(delivered);
        group.Commit();
    }
    for (const PlatformOrder& order : orders) {
        // An order whose delivery found no product stays open for a later poll.
        if (order.productID.empty() && !ledger.Holds(order.orderId)) continue;
        if (std::find(undeliverable.begin(), undeliverable.end(), order.orderId) != undeliverable.end()) continue;
        if (isFix) {
            IapManager::FixOrderResultByPlatStatic(order.orderId, "1", "");
        } else if (order.orderStats == "1") {
            IapManager::BuySuccessCallBackFormUserStatic(order.orderId);
        }
    }
}

void IapProcedureBase::RequestRestore() {
    if (!isReady) return;
    IapManager::StartRestoreStatic();
    ShowWaitingWithTimeout();
}

void IapProcedureBase::OnRestoreOrders(const std::vector<PlatformOrder>& orders) {
    // The answer ends the wait even if the list is empty or holds nothing new.
    CloseWaiting();
    std::vector<std::string> ids;
    std::vector<std::string> delivered;
    LedgerView ledger(&LoadLedger);
    for (const PlatformOrder& order : orders) {
        // Deliverable stands last because it logs: orders already delivered or repeated in the
        // list drop out before it can report them.
        if (order.productID.empty() || ledger.Holds(order.orderId) ||
            std::find(delivered.begin(), delivered.end(), order.orderId) != delivered.end() ||
            !Deliverable(order.orderId, order.productID)) {
            continue;
        }
        ids.push_back(order.productID);
        delivered.push_back(order.orderId);
    }
    // With nothing to grant there is no save and no success message.
    if (ids.empty()) return;
    SaveGroup group;
    SendRestoreOrdersProduct(ids);
    SaveDelivery(delivered);
    group.Commit();
    SDKToolManager::ShowToast(GameFrameWorkLang::Get(GameFrameWorkLangKey::IapRestoreSuc));
}

void IapProcedureBase::OnSubscriptionResult(const std::string& productID, const std::string& iStatue,
                                            const std::string& expiresDate) {
    // Only "1" and "2" keep their number; other text, such as "" or "3", becomes 0.
    const int32_t state = iStatue == "1" ? 1 : iStatue == "2" ? 2 : 0;
    // This overload reports a state, not an order, and bypasses the ledger, so the game receives
    // it again with each query.
    SendRestoreOrdersProduct(productID, state, expiresDate);
}

// ---- delivered-order ledger ----

std::vector<std::string> IapProcedureBase::LoadLedger() {
    std::vector<std::string> ids;
    const std::string text = UserDataPrefs::GetString(LedgerKey(), "");
    if (!text.empty()) {
        bool whole = true;
        ids = LedgerIds(text, whole);
        // Separates a text that yields nothing from one that is only partly readable. An intact
        // empty list counts as whole and logs no error.
        if (!whole && ids.empty()) {
            CLog::Error("IAP:已发货订单记录损坏,按空记录处理");
        } else if (!whole) {
            CLog::Error("IAP:the player store's delivered-order ledger holds entries that are not order ids; the ids in it are kept");
        }
    }
    // The ledger's own file holds the same ids, so a player store kept aside (or a key lost
    // from it) does not make delivered orders look new.
    const std::string file = LedgerFile();
    FileManager& files = FileManager::Instance();
    if (file.empty() || !files.IsFileExists(file)) return ids;
    bool whole = true;
    // Readable ids of a damaged file are merged before the file is moved aside, so they remain in
    // the result.
    AddIds(ids, LedgerIds(files.ReadFileText(file), whole));
    if (!whole) {
        // Once the damaged file is out of the way, the next SaveDelivery writes a complete one
        // from the merged ids.
        std::optional<std::string> kept = files.KeepCorruptFile(file);
        CLog::Error("IAP:delivered-order ledger file is damaged; it was moved to [" +
                    (kept ? *kept : std::string("(could not be moved)")) + "] and the player store's copy is used");
    }
    return ids;
}

// Builds a view for a single question, so each call with a non-empty id loads the ledger afresh;
// code that checks many orders should keep one LedgerView.
bool IapProcedureBase::IsOrderDelivered(const std::string& orderId) {
    return LedgerView(&LoadLedger).Holds(orderId);
}

// Has to be called between the creation and the Commit of the caller's SaveGroup, after the game
// has been given the products; outside a group the goods and their record would not be saved as
// one.
void IapProcedureBase::SaveDelivery(const std::vector<std::string>& orderIds) {
    // Starts from the merged ledger and rewrites the whole list, so both copies hold the same ids
    // again after each delivery.
    std::vector<std::string> ids = LoadLedger();
    AddIds(ids, orderIds);
    // The caller's save group takes the models, the store and the ledger's file in one journal,
    // so the delivered items and the record of their orders reach the disk together, before
    // the platform is told.
    const std::string text = nlohmann::json(ids).dump();
    UserDataPrefs::SetString(LedgerKey(), text);
    // Without a game name or store folder there is no file, and the ledger lives in the player
    // store alone.
    if (const std::string file = LedgerFile(); !file.empty()) FileManager::Instance().SaveFile(file, text);
    if (DataManagerPool::Instance().Models()) DataManagerPool::Instance().SaveData();
    // Comes after SetString, so the store is saved with the new ledger text already in it.
    UserDataPrefs::OnSave();
}

}  // namespace GameFrame
