#pragma once
// IapController: Gearloft's purchase procedure. It starts a purchase for a product key and turns
// every confirmed, restored, fixed or found order back into the item sold under that key. The
// framework procedure underneath keeps the delivered-order ledger, so each order arrives here once.
//
//   IapController::Instance().InitIap(true, true);     // at game start
//   IapController::Instance().Buy("gl_staff");          // a real-money item's purchase
#include <string>
#include <vector>

#include "sdk/services/IapProcedureBase.h"

namespace Proj_Gearloft {

class IapController : public GameFrame::IapProcedureBase {
public:
    static IapController& Instance();

    // Starts the purchase of a product key.
    void Buy(const std::string& GameKey);
    // The product key of a platform product id: the first row of the channel table (the running
    // channel's rows first) whose key the product table maps to it; empty when none does.
    std::string GetGameKey(const std::string& productId) const;
    // Developer aid: delivers a fixed list of product keys as restored orders.
    void SendRestoreOrdersProductTest();

    void SendProduct(const std::string& productID) override;
    void SendRestoreOrdersProduct(const std::vector<std::string>& productIDs) override;
    void SendRestoreOrdersProduct(const std::string& productID, int32_t state, const std::string& dateTime) override;
    void SendFixOrdersProduct(const std::vector<std::string>& productIDs) override;
    void SendFailedOrdersProduct(const std::vector<std::string>& productIDs) override;
    void ShowUnFinishOrderTips(std::function<void(int32_t)> onResult) override;
    void ShowWaitLodingUI() override;
    void CloseWaitLodingUI() override;
    // A product is delivered only when the item table has its row.
    bool CanDeliverProduct(const std::string& productID) const override;

private:
    void Deliver(const std::vector<std::string>& productIDs, bool restored);
};

}  // namespace Proj_Gearloft
