/*
 * Delivers a paid product by looking it up in the purchase table: GetGameKey turns the platform id
 * into the id of the matching row, GetProductInfo reads that row's type and param, and
 * SendNonComsumer applies the effect. The restore, fix and failed-order lists all go through
 * SendProduct, one id at a time. Buying runs the other way, from type and param to the row's id,
 * then to the platform id handed to RequestBuyProduct. No row is kept between calls, so each call
 * scans the table as it stands.
 */
#include "games/pemto/logic/IapControl.h"

#include <memory>

#include "engine/platform/Log.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Config.h"
#include "sdk/services/AdsManager.h"

namespace Proj_pemto {

using IapConst::IapProductParam;
using IapConst::IapProductType;

namespace {
std::unique_ptr<IapControl>& Slot() {
    static std::unique_ptr<IapControl> instance;
    return instance;
}
}  // namespace

IapControl& IapControl::Instance() {
    if (!Slot()) Slot() = std::make_unique<IapControl>();
    return *Slot();
}

// The next Instance() call builds a new object, so a reference kept from before the reset dangles.
void IapControl::ResetInstance() { Slot().reset(); }

void IapControl::SendRestoreOrdersProduct(const std::string&, int32_t, const std::string&) {}

void IapControl::SendRestoreOrdersProduct(const std::vector<std::string>& productIDs) {
    for (const auto& id : productIDs) SendProduct(id);
}

void IapControl::SendFixOrdersProduct(const std::vector<std::string>& productIDs) {
    for (const auto& id : productIDs) SendProduct(id);
}

void IapControl::SendFailedOrdersProduct(const std::vector<std::string>& productIDs) {
    for (const auto& id : productIDs) SendProduct(id);
}

void IapControl::SendProduct(const std::string& productID) {
    std::string key = GetGameKey(productID);
    engine::Log::Info("发送产品id为：" + key);
    auto [type, param] = GetProductInfo(key);
    // Only the nonComsumer type has an effect here; for a product reported as None, the log line
    // above is all that happens.
    if (type == IapProductType::nonComsumer) SendNonComsumer(param);
}

bool IapControl::CanDeliverProduct(const std::string& productID) const {
    return GetProductInfo(GetGameKey(productID)).first != IapProductType::None;
}

void IapControl::ShowUnFinishOrderTips(std::function<void(int32_t)>) { engine::Log::Info("打开未完成订单提示面板"); }

void IapControl::ShowWaitLodingUI() { engine::Log::Info("打开等待加载面板"); }

void IapControl::CloseWaitLodingUI() { engine::Log::Info("关闭等待加载面板"); }

// The first matching row in table order wins; the result is empty when no row has this type and
// param.
std::string IapControl::GetProductID(IapProductType type, IapProductParam param) const {
    std::string id;
    for (const auto& [key, row] : ConfigMgr::Instance().dicIap) {
        if (row->productType == static_cast<int>(type) && row->productParam == static_cast<int>(param)) {
            id = row->productID;
            break;
        }
    }
    engine::Log::Info("产品id为：" + id);
    return id;
}

// Returns the row's own id rather than the platform id, because GetProductInfo compares ids for
// exact equality while CheckProductId decides the match here.
std::string IapControl::GetGameKey(const std::string& platformId) const {
    for (const auto& [key, row] : ConfigMgr::Instance().dicIap) {
        if (CheckProductId(row->productID, platformId)) return row->productID;
    }
    return {};
}

std::pair<IapProductType, IapProductParam> IapControl::GetProductInfo(const std::string& key) const {
    for (const auto& [id, row] : ConfigMgr::Instance().dicIap) {
        if (row->productID == key) {
            return {static_cast<IapProductType>(row->productType), static_cast<IapProductParam>(row->productParam)};
        }
    }
    return {IapProductType::None, IapProductParam::None};
}

void IapControl::SendNonComsumer(IapProductParam param) {
    if (param != IapProductParam::removeAD) return;
    // The success message goes out last, after SetRemoveAdsStatic, so its listeners run once the
    // removal has been applied.
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_ShowBannerAD, {engine::Box(false)});
    GameFrame::AdsManager::SetRemoveAdsStatic();
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_RemoveADSucceed);
}

bool IapControl::NonComsumerIsGet(IapProductParam param) const {
    if (param == IapProductParam::removeAD) return GameFrame::AdsManager::IsOpenRemoveAds();
    // A param other than removeAD counts as already owned.
    return true;
}

// True as well when the table has no nonComsumer row, as nothing is then left to own.
bool IapControl::AllNonComsumersIsGet() const {
    for (const auto& [id, row] : ConfigMgr::Instance().dicIap) {
        if (row->productType == static_cast<int>(IapProductType::nonComsumer) &&
            !NonComsumerIsGet(IapProductParam::removeAD)) {
            return false;
        }
    }
    return true;
}

void IapControl::BuyRemoveAds() {
    std::string key = GetProductID(IapProductType::nonComsumer, IapProductParam::removeAD);
    std::string platformId = GetCurProductId(key);
    if (platformId.empty()) engine::Log::Error("pemto: the remove-ads product has no platform id");
    // The procedure refuses an empty id and tells the player so.
    RequestBuyProduct(platformId, "", false, false);
}

}  // namespace Proj_pemto
