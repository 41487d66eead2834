/*
 * Answers price and row id questions from ConfigMgr's productId_ChannelId_Dic, keyed by product
 * and then by channel. InitReadConfig builds that lookup, so it must have run first; before that,
 * a product counts as unknown.
 */
#include "games/gearloft/core/config/ConfigHelper.h"

#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "sdk/bridge/AppInfoManager.h"

namespace Proj_Gearloft {

std::string ConfigHelper::GetPrice(const std::string& productId) {
    const int32_t channel = GameFrame::AppInfoManager::GetAppChannelId();
    const auto& products = ConfigMgr::Instance().productId_ChannelId_Dic;
    auto product = products.find(productId);
    if (product == products.end()) return "";
    if (auto row = product->second.find(channel); row != product->second.end() && row->second) {
        return row->second->price.Value();
    }
    // Reached only when the product has rows but none usable for this channel.
    auto item = GearloftHooks::itemForProduct(productId);
    return item ? item->price : "";
}

int32_t ConfigHelper::GetProductUID(const std::string& productId) {
    const int32_t channel = GameFrame::AppInfoManager::GetAppChannelId();
    const auto& products = ConfigMgr::Instance().productId_ChannelId_Dic;
    auto product = products.find(productId);
    if (product == products.end()) return -1;
    auto row = product->second.find(channel);
    // A missing channel entry and a null row both count as no row.
    return row == product->second.end() || !row->second ? -1 : row->second->id;
}

}  // namespace Proj_Gearloft
