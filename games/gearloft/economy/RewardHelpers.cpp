#include "games/gearloft/economy/RewardHelpers.h"

#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/EconomyLog.h"
#include "games/gearloft/economy/ItemsControl.h"

namespace Proj_Gearloft {
namespace {

using engine::BigInteger;
using GameFrame::RandomHelper;

std::shared_ptr<ItemsConfig> KindOf(int32_t itemId) {
    auto item = ItemsControl::I().GetItem(itemId);
    if (!item && ConfigMgr::Instance().dicCarType.count(itemId)) item = ItemsControl::I().GetItem(ItemConst::ChipId);
    return item;
}

}  // namespace

std::optional<RewardItemData> RewardUtil::GetReward(const std::shared_ptr<RewardConfig>& config) {
    if (!config) return std::nullopt;
    auto item = KindOf(config->itemId);
    if (!item) {
        EconomyLog::Error("reward ", config->id, " names the item ", config->itemId, " missing from the item table");
        return std::nullopt;
    }
    if (item->type == 1) {
        if (item->subType >= 1 && item->subType <= 3) return std::nullopt;
        if (item->subType >= 4 && item->subType <= 6) return RewardItemData(config->itemId, config->paramMin);
        if (item->subType == 7 || item->subType == 8) {
            auto& cars = ConfigMgr::Instance().dicCarType;
            auto car = cars.find(config->itemId);
            std::vector<std::shared_ptr<CarTypeConfig>> list;
            if (car != cars.end() && car->second) list.push_back(car->second);
            return RewardItemData(config->itemId, list);
        }
        return RewardItemData(config->itemId, config->paramMin);
    }
    if (item->type == 0) {
        if (item->subType == 3) {
            return RewardItemData(config->itemId, RandomHelper::Random(config->paramMin, config->paramMax));
        }
        if (item->subType == 2) {
            const int32_t r = RandomHelper::Random(config->paramMin, config->paramMax);
            BigInteger amount =
                GameFrame::BigNumExtension::MulityWithFloat(Player::PlayerControl::I().stock(), static_cast<double>(r) * 0.001);
            if (amount < BigInteger(1000)) amount = BigInteger(1000);
            return RewardItemData(config->itemId, amount);
        }
        if (item->subType == 1) {
            const int32_t t = RandomHelper::Random(config->paramMin, config->paramMax);
            BigInteger amount = ItemsControl::productSpeedWhole ? ItemsControl::productSpeedWhole(t) : BigInteger(0);
            if (amount < BigInteger(100)) amount = BigInteger(100);
            return RewardItemData(config->itemId, amount);
        }
    }
    return RewardItemData(config->itemId, config->paramMin);
}

std::optional<RewardItemData> RewardItemDataConst::GetRewardItemData(const std::shared_ptr<RewardConfig>& reward,
                                                                     bool isSave) {
    if (!reward) return std::nullopt;
    auto& player = Player::PlayerControl::I();
    switch (reward->itemId) {
        case ItemConst::golds: {
            const BigInteger perSecond = stallEfficient ? stallEfficient() : BigInteger(0);
            BigInteger amount = BigInteger(RandomHelper::Random(reward->paramMin, reward->paramMax)) * perSecond;
            if (isSave) player.AddVirtualCurrency(VirtualCurrency::Gold, amount, 0, true);
            return RewardItemData(reward->itemId, amount);
        }
        case ItemConst::stocks: {
            BigInteger amount =
                BigInteger(RandomHelper::Random(reward->paramMin, reward->paramMax)) * player.stock() / BigInteger(1000);
            if (amount < BigInteger(1000)) amount = BigInteger(1000);
            if (isSave) player.AddVirtualCurrency(VirtualCurrency::Stock, amount, 0, true);
            return RewardItemData(reward->itemId, amount);
        }
        case ItemConst::diamond: {
            const int32_t count = RandomHelper::Random(reward->paramMin, reward->paramMax);
            if (isSave) player.AddVirtualCurrency(VirtualCurrency::Diamond, BigInteger(0), count, true);
            return RewardItemData(reward->itemId, count);
        }
        case ItemConst::CuItemId:
        case ItemConst::SliverItemId:
        case ItemConst::GoldItemId: {
            RewardItemData record(reward->itemId, reward->paramMin);
            if (isSave) ItemsControl::I().AddItem(reward->itemId, record.itemCount);
            return record;
        }
        default: break;
    }
    EconomyLog::Warning("reward record of item ", reward->itemId);
    auto item = KindOf(reward->itemId);
    if (!item || item->type != 1 || (item->subType != 7 && item->subType != 8) || reward->paramMin < 1) {
        return std::nullopt;
    }
    auto car = CarTypeControl::I().GetCarTypeConfigById(reward->itemId);
    if (!car) return std::nullopt;
    std::optional<RewardItemData> record;
    for (int32_t i = 0; i < reward->paramMin; ++i) {
        auto state = CarTypeControl::I().GetCarTypeDataByConfigId(reward->itemId);
        if (isSave) {
            if (ItemsControl::gainCar) {
                ItemsControl::gainCar(car, false, PlayFunc::Treasure);
            } else {
                EconomyLog::Error("car chips of reward ", reward->id, " without a car collection");
            }
        }
        record = RewardItemData(reward->itemId, state ? state->Clone() : nullptr);
    }
    return record;
}

}  // namespace Proj_Gearloft
