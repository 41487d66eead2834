/*
 * Builds reward records for display and, when asked, credits them. GetReward only computes a
 * record; GetRewardItemData computes one and also credits it when isSave is set; ShowRewardItem
 * takes an unsaved record from GetRewardItemData and fills the given widgets from it. What
 * itemCount holds depends on the item: an int, a BigInteger, a car state or a list of car rows, so
 * readers must ask for the matching type. Random amounts are drawn on each call, so two calls for
 * one row can give different records.
 */
#include "games/gearloft/economy/RewardHelpers.h"

#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/EconomyWorld.h"
#include "games/gearloft/economy/EconomyLog.h"
#include "games/gearloft/economy/ItemsControl.h"

namespace Proj_Gearloft {
namespace {

using engine::BigInteger;
using GameFrame::RandomHelper;

// A car id without an item row borrows the chip item's row for its type and subtype, while callers
// keep using the car id from the reward.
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
        // Subtypes 1 to 3 yield no record, 4 to 6 the fixed paramMin, and 7 and 8 a list with one
        // car, or an empty list when the car table has no row.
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
            // The draw counts in thousandths of the stock: r = 25 gives the factor 0.025. Results
            // under 1000 are raised to 1000.
            BigInteger amount =
                GameFrame::BigNumExtension::MulityWithFloat(Player::PlayerControl::I().stock(), static_cast<double>(r) * 0.001);
            if (amount < BigInteger(1000)) amount = BigInteger(1000);
            return RewardItemData(config->itemId, amount);
        }
        if (item->subType == 1) {
            const int32_t t = RandomHelper::Random(config->paramMin, config->paramMax);
            BigInteger amount = EconomyWorld::productSpeedWhole(static_cast<double>(t));
            if (amount < BigInteger(100)) amount = BigInteger(100);
            return RewardItemData(config->itemId, amount);
        }
    }
    return RewardItemData(config->itemId, config->paramMin);
}

// The currency cases draw their amount once and use it for both the credit and the record, so the
// two agree within a call.
std::optional<RewardItemData> RewardItemDataConst::GetRewardItemData(const std::shared_ptr<RewardConfig>& reward,
                                                                     bool isSave) {
    if (!reward) return std::nullopt;
    auto& player = Player::PlayerControl::I();
    switch (reward->itemId) {
        case ItemConst::golds: {
            const BigInteger perSecond = GearloftHooks::productSpeed();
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
    // Only car rewards with a paramMin of at least 1 get past this point, so the loop below runs
    // at least once and sets record.
    if (!item || item->type != 1 || (item->subType != 7 && item->subType != 8) || reward->paramMin < 1) {
        return std::nullopt;
    }
    auto car = CarTypeControl::I().GetCarTypeConfigById(reward->itemId);
    if (!car) return std::nullopt;
    std::optional<RewardItemData> record;
    // With isSave, a paramMin of 3 calls GainCar three times but returns one record, the last. It
    // holds a clone, independent of the state object that CarTypeControl handed out, or a null
    // pointer if there was no state.
    for (int32_t i = 0; i < reward->paramMin; ++i) {
        auto state = CarTypeControl::I().GetCarTypeDataByConfigId(reward->itemId);
        if (isSave) {
            CarTypeControl::I().GainCar(car, false, PlayFunc::Treasure);
        }
        record = RewardItemData(reward->itemId, state ? state->Clone() : nullptr);
    }
    return record;
}

void RewardItemDataConst::ShowRewardItem(const std::shared_ptr<RewardConfig>& reward,
                                         const engine::Ref<engine::UI::Image>& quality,
                                         const engine::Ref<engine::UI::Image>& car,
                                         const engine::Ref<engine::UI::Image>& icon,
                                         const engine::Ref<engine::UI::Text>& count, ShowRewardTextType showType,
                                         ShowCarNameType showCarNameType) {
    auto data = GetRewardItemData(reward, false);
    if (!data) return;
    auto item = KindOf(data->itemId);
    if (!item) return;
    const std::string name = item->name.Value();
    // Any of the widgets may be null; a missing one is skipped and the others are still filled.
    auto setCount = [&count](const std::string& text) {
        if (count) count->SetText(text);
    };
    auto showIcon = [&icon](const std::string& sprite) {
        if (!icon) return;
        GameFrame::UIExtension::SetSprite(icon, sprite, "PublickIcon", false);
        icon->gameObject()->SetActive(true);
    };
    if (item->type == 1 && (item->subType == 7 || item->subType == 8)) {
        // Hidden before the checks below, so a reused slot does not keep an old icon when the
        // state or car row is missing.
        if (icon) icon->gameObject()->SetActive(false);
        const auto* state = data->itemCount.TryGet<std::shared_ptr<CarTypeItemData>>();
        if (!state || !*state) return;
        auto row = CarTypeControl::I().GetCarTypeConfigById((*state)->carId);
        if (!row) return;
        const std::string carName = row->name.Value();
        const std::string chipName = ItemsControl::I().GetItem(ItemConst::ChipId)
                                         ? ItemsControl::I().GetItem(ItemConst::ChipId)->name.Value()
                                         : std::string();
        const std::string shownName = showCarNameType == ShowCarNameType::Chip      ? chipName
                                      : showCarNameType == ShowCarNameType::CarName ? carName
                                                                                    : carName + chipName;
        // The box holds a car state here, not a number, so the count comes from the reward row.
        const std::string amount = std::to_string(reward->paramMin);
        if (showType == ShowRewardTextType::Count) setCount(amount);
        if (showType == ShowRewardTextType::Des) setCount(shownName);
        if (showType == ShowRewardTextType::Des_Count) setCount(shownName + " x" + amount);
        if (quality) {
            const auto& qualities = ConfigMgr::Instance().dicQuality;
            const int32_t first = qualities.empty() ? 1 : qualities.begin()->first;
            const bool noChips = !(*state)->chipList || (*state)->chipList->empty();
            // A car without chips shows the quality below its own: qualityId 3 with an empty chip
            // list shows 2, with chips 3. A qualityId of 1 or lower shows the first key of the
            // quality table, or 1 if that table is empty.
            const int32_t shown = (*state)->qualityId > 1 ? (noChips ? (*state)->qualityId - 1 : (*state)->qualityId) : first;
            GameFrame::UIExtension::SetSprite(quality, "quality_" + std::to_string(shown), "QualityIcon", false);
            quality->gameObject()->SetActive(true);
        }
        if (car && !row->icon.empty()) {
            // The third argument is built from the icon's first character, so an icon named a12
            // gives aCarIcon; the empty check above keeps icon[0] meaningful.
            GameFrame::UIExtension::SetSprite(car, row->icon, std::string(1, row->icon[0]) + "CarIcon", false);
            car->gameObject()->SetActive(true);
        }
        return;
    }
    if (item->type == 1 && item->subType >= 1 && item->subType <= 6) {
        const std::string amount = data->itemCount.ToString();
        if (showType == ShowRewardTextType::Count) setCount(amount);
        if (showType == ShowRewardTextType::Des) setCount(name);
        if (showType == ShowRewardTextType::Des_Count) setCount(name + " x" + amount);
        showIcon(item->icon);
        return;
    }
    if (item->type != 0) return;
    showIcon(item->icon);
    // Diamonds show their bare count whatever showType asks for.
    if (item->subType == 3) {
        setCount(data->itemCount.ToString());
        return;
    }
    // The amount stays zero when the box holds no BigInteger. Zero is displayed as 1000 for
    // subtype 2 and as 100 otherwise, the same minimums GetReward applies.
    engine::BigInteger amount;
    if (const auto* big = data->itemCount.TryGet<engine::BigInteger>()) amount = *big;
    if (amount.IsZero()) amount = engine::BigInteger(item->subType == 2 ? 1000 : 100);
    const std::string text = GameFrame::BigNumExtension::BigToString(amount);
    if (showType == ShowRewardTextType::Count) setCount(text);
    if (showType == ShowRewardTextType::Des) setCount(name);
    if (showType == ShowRewardTextType::Des_Count) setCount(name + " x" + text);
}

}  // namespace Proj_Gearloft
