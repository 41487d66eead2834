/*
 * Translates between product keys and platform product ids, and grants the items of reported
 * orders. A purchase goes from key to product id and on to the base procedure; orders come back as
 * product ids, which Deliver maps to keys through GetGameKey, hands to ItemsControl and then
 * saves. The window methods look up the UI module on each call and only log when there is none.
 */
#include "games/gearloft/economy/IapController.h"

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/economy/EconomyLog.h"
#include "games/gearloft/economy/ItemsControl.h"

namespace Proj_Gearloft {

namespace {
constexpr const char* kWindowNamespace = "Proj_Gearloft.UI";
constexpr const char* kWaitingWindow = "IapLoadingUI";
constexpr const char* kUnfinishedWindow = "IapUnFinishUI";
}  // namespace

IapController& IapController::Instance() {
    static IapController instance;
    return instance;
}

void IapController::Buy(const std::string& GameKey) {
    GameFrame::CLog::Warning(EconomyLog::Text("<color=red>购买产品id", GameKey, "</color>"));
    RequestBuyProduct(GetCurrProductId(GameKey), "", true, false);
}

std::string IapController::GetGameKey(const std::string& productId) const {
    const auto& config = ConfigMgr::Instance();
    // The running channel's rows answer first; any other row only when none of them does.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [id, row] : config.dicChannel) {
            // Drops the rows that do not belong to the current pass: pass 0 skips those of other
            // channels, pass 1 those of the running channel. No row is tested twice.
            if (!row || (pass == 0) != (row->channelId == config.Channel())) continue;
            if (CheckProductId(row->productID, productId)) return row->productID;
        }
    }
    return {};
}

// An id without a key is logged and skipped, and the rest of the batch is still granted. Nothing
// here removes duplicates, so an id listed twice is granted twice. A restored order is marked by a
// boxed true, any other by an empty box.
void IapController::Deliver(const std::vector<std::string>& productIDs, bool restored) {
    for (const auto& id : productIDs) {
        const std::string key = GetGameKey(id);
        if (key.empty()) {
            EconomyLog::Error("IapController: no product key for product ", id);
            continue;
        }
        ItemsControl::I().AddItem(key, restored ? engine::Box(true) : engine::Box());
    }
    // What was delivered is on disk before the procedure confirms the order.
    GameFrame::DataManagerPool::Instance().SaveData(true);
    GameFrame::UserDataPrefs::OnSave();
}

void IapController::SendProduct(const std::string& productID) { Deliver({productID}, false); }

// Uses the same key lookup as Deliver, so both agree on which item a product stands for. Deliver
// itself checks only the key; the test for an item row is made here.
bool IapController::CanDeliverProduct(const std::string& productID) const {
    const std::string key = GetGameKey(productID);
    return !key.empty() && ItemsControl::I().GetItemConfigByProductId(key) != nullptr;
}

void IapController::SendRestoreOrdersProduct(const std::vector<std::string>& productIDs) { Deliver(productIDs, true); }

// This overload grants nothing; restored orders are delivered through the list overload.
void IapController::SendRestoreOrdersProduct(const std::string&, int32_t, const std::string&) {}

void IapController::SendFixOrdersProduct(const std::vector<std::string>& productIDs) { Deliver(productIDs, false); }

void IapController::SendFailedOrdersProduct(const std::vector<std::string>& productIDs) { Deliver(productIDs, false); }

// Hands the keys straight to ItemsControl, past GetGameKey and Deliver, so this method does not
// save. The last key appears twice and is therefore granted twice.
void IapController::SendRestoreOrdersProductTest() {
    for (const char* key : {"Proj_Gearloft.item2", "Proj_Gearloft.item3", "Proj_Gearloft.item4", "Proj_Gearloft.item4"}) {
        ItemsControl::I().AddItem(std::string(key), engine::Box(true));
    }
}

void IapController::ShowUnFinishOrderTips(std::function<void(int32_t)> onResult) {
    GameFrame::CLog::Log("进入购买未完成订单界面");
    // The window answers once: 0 confirms, 1 declines.
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    // The callback is moved into the box that forms the window's only argument. With no UI module
    // no window opens and the callback is dropped.
    if (ui) ui->Open(kWindowNamespace, kUnfinishedWindow, {engine::Box(engine::Action<int32_t>(std::move(onResult)))});
}

void IapController::ShowWaitLodingUI() {
    GameFrame::CLog::Log("进入购买等待界面");
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    if (ui) ui->Open(kWindowNamespace, kWaitingWindow);
}

void IapController::CloseWaitLodingUI() {
    GameFrame::CLog::Log("关闭购买等待界面");
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    // The window is looked up first, so closing when none is open does nothing.
    if (ui && ui->GetUI(kWaitingWindow)) ui->CloseForName(kWaitingWindow);
}

}  // namespace Proj_Gearloft
