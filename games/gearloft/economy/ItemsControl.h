#pragma once
// ItemsControl: the single door for granting, using and buying items (currencies, boxes, car
// chips, real-money items), and for turning reward rows into granted reward records.
//
//   ItemsControl::I().AddItem(ItemConst::golds, std::string("5"));   // five gold
//   ItemsControl::I().AddItem(std::string("gift_01"), {});           // delivery of a product key
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/numeric/BigInteger.h"
#include "engine/reflect/Box.h"
#include "framework/kernel/hook/Hook.h"
#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/core/config/ConfigRows.h"
#include "games/gearloft/core/player/VirtualCurrency.h"
#include "games/gearloft/economy/ItemConst.h"

namespace Proj_Gearloft {

class ItemsControl : public GearloftControl<ItemsControl> {
public:
    void AddItem(int32_t itemId, const engine::Box& param);
    void UseItem(int32_t itemId, const engine::Box& param);
    void BuyItem(int32_t itemId, const engine::Box& param);
    // Grants the item sold under a product key, with its own id as the value.
    void AddItem(const std::string& produceId, const engine::Box& param);

    std::shared_ptr<ItemsConfig> GetItem(int32_t itemId) const;
    // The item id sold under a product key in the app's channel, -1 when the key is unknown.
    int32_t GetItem(const std::string& productID) const;
    std::shared_ptr<ItemsConfig> GetItemConfigByProductId(const std::string& productID) const;

    void AddVirtualCurrency(VirtualCurrency virtualCurrency, const engine::BigInteger& BigValue, int32_t IntValue,
                            bool ReshVirtualCurrency);
    void AddVirtualCurrency(int32_t virtualCurrencyID, const engine::BigInteger& BigValue, int32_t IntValue,
                            bool ReshVirtualCurrency);
    bool CheckVirtualCurrency(VirtualCurrency virtualCurrency, const engine::BigInteger& Value, int32_t IntValue,
                              bool isShowTips);
    bool ConsumeVirtualCurrency(VirtualCurrency virtualCurrency, const engine::BigInteger& Value, int32_t IntValue);

    // Shows an item's effect under `parent` inside the open window `windowName`, one sorting
    // order above it, two frames from now; the new effect's id goes to SetEffectIdAction.
    engine::Coroutine ShowItemEffect(const std::string& windowName, int32_t itemId,
                                     engine::Ref<engine::Transform> parent,
                                     std::function<void(int32_t)> SetEffectIdAction);
    template <class W>
    engine::Coroutine ShowItemEffect(int32_t itemId, engine::Ref<engine::Transform> parent,
                                     std::function<void(int32_t)> SetEffectIdAction) {
        return ShowItemEffect(std::string(engine::TypeOf<W>().Name()), itemId, std::move(parent),
                              std::move(SetEffectIdAction));
    }

    // Rewards: grant one row and open the reward window with the records.
    void AddRewardItem(const std::shared_ptr<RewardConfig>& reward, PlayFunc playFunc, bool tempMulti,
                       int32_t useMultiple);
    // Grant one row and append its records to the caller's list; no window.
    void AddRewardItemNoUI(std::vector<RewardItemData>& rewardShowList, const std::shared_ptr<RewardConfig>& reward,
                           PlayFunc playFunc, bool tempMulti, int32_t useMultiple);
    // Append the records of one row without granting currencies or boxes.
    void GetShowReward(std::vector<RewardItemData>& rewardShowList, const std::shared_ptr<RewardConfig>& reward,
                       PlayFunc playFunc, bool tempMulti, int32_t useMultiple);

    // The shared reward window (filled by the windows layer): records and the paying source.
    // Installed by InstallRewardWindowHooks.
    static inline GameFrame::Hook<void(const std::vector<RewardItemData>& list, PlayFunc func)>
        openRewardWindow{"ItemsControl::openRewardWindow", "Proj_Gearloft"};
    // The reward window with a video: it grants nothing itself and calls `onVideoWatched` only
    // when the player watched its video to the end.
    // Installed by InstallRewardWindowHooks.
    static inline GameFrame::Hook<void(const std::vector<RewardItemData>& list, PlayFunc func,
                                     std::function<void()> onVideoWatched)>
        openRewardWindowWithVideo{"ItemsControl::openRewardWindowWithVideo", "Proj_Gearloft"};
    // The reward window's pending-reward buffer.
    // Installed by InstallRewardWindowHooks.
    static inline GameFrame::Hook<void(const std::vector<RewardItemData>& list, PlayFunc func)>
        addRewardBuffer{"ItemsControl::addRewardBuffer", "Proj_Gearloft"};

private:
    enum class Grant { Full, NoUI, ShowOnly };
    void Reward(std::vector<RewardItemData>& list, const std::shared_ptr<RewardConfig>& reward, PlayFunc playFunc,
                bool tempMulti, int32_t useMultiple, Grant grant);
};

}  // namespace Proj_Gearloft
