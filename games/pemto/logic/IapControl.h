#pragma once
// IapControl: the ball game's purchase procedure. It maps the game's product rows to platform
// product ids and delivers the one product the game sells, the non-consumable that removes ads.
// Orders reach SendProduct only through the purchase procedure, which checks the delivered-order
// ledger first, so each paid order is delivered once; restores go through the same ledger.
#include <string>
#include <utility>
#include <vector>

#include "sdk/services/IapProcedureBase.h"

namespace Proj_pemto {

namespace IapConst {
enum class IapProductType { None = 0, comsumer = 1, nonComsumer = 2 };
enum class IapProductParam { None = 0, removeAD = 1 };
}  // namespace IapConst

class IapControl : public GameFrame::IapProcedureBase {
public:
    static IapControl& Instance();
    static void ResetInstance();

    void SendRestoreOrdersProduct(const std::string& productId, int32_t state, const std::string& dateTime) override;
    void SendRestoreOrdersProduct(const std::vector<std::string>& productIDs) override;
    void SendFixOrdersProduct(const std::vector<std::string>& productIDs) override;
    void SendFailedOrdersProduct(const std::vector<std::string>& productIDs) override;
    void SendProduct(const std::string& productID) override;
    void ShowUnFinishOrderTips(std::function<void(int32_t)> onResult) override;
    void ShowWaitLodingUI() override;
    void CloseWaitLodingUI() override;
    // A product is delivered only when the purchase table has its row.
    bool CanDeliverProduct(const std::string& productID) const override;

    std::string GetProductID(IapConst::IapProductType type, IapConst::IapProductParam param) const;
    std::string GetCurProductId(const std::string& gameKey) { return GetCurrProductId(gameKey); }
    std::string GetGameKey(const std::string& platformId) const;
    std::pair<IapConst::IapProductType, IapConst::IapProductParam> GetProductInfo(const std::string& key) const;
    void SendNonComsumer(IapConst::IapProductParam param);
    bool NonComsumerIsGet(IapConst::IapProductParam param) const;
    bool AllNonComsumersIsGet() const;
    // The remove-ads button: starts a purchase of the ad removal; ads go only when it is paid.
    void BuyRemoveAds();
};

}  // namespace Proj_pemto
