#pragma once
// GearloftHooks: the few questions the core asks of the game's higher layers (economy, world,
// tutorial, windows). Each layer fills its hooks when the game registers; an empty hook gives
// the neutral answer (0, false, nothing), so the core runs and tests without those layers.
//
//   GearloftHooks::unlockStallNum = [] { return StallGroup::I().unlockStallNum(); };
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/numeric/BigInteger.h"
#include "engine/scene/Shader.h"

namespace Proj_Gearloft {

struct ItemsConfig;

struct GearloftHooks {
    // Stalls and production world.
    static inline std::function<int32_t()> unlockStallNum;
    static inline std::function<int32_t()> openStallNum;
    static inline std::function<int32_t(int32_t stallId)> stallLevel;
    static inline std::function<int32_t()> collectTimes;
    static inline std::function<int32_t()> carShowTimes;
    // Production per second of all stalls, in hundredths.
    static inline std::function<engine::BigInteger()> productSpeed;
    static inline std::function<float()> portBuffTime;
    static inline std::function<void(const engine::BigInteger&)> addPortCollectionMoney;
    // Car collection: (car id, quality id) of every car, in collection order.
    static inline std::function<std::vector<std::pair<int32_t, int32_t>>()> ownedCars;
    // Economy.
    static inline std::function<bool(int32_t researchId)> isResearchOver;
    static inline std::function<std::shared_ptr<ItemsConfig>(int32_t itemId)> getItem;
    static inline std::function<std::shared_ptr<ItemsConfig>(const std::string& productId)> itemForProduct;
    // Tutorial and tasks.
    static inline std::function<int32_t(int32_t guideId)> guideState;
    static inline std::function<void(int32_t moduleId)> guideModuleOpen;
    static inline std::function<void(const engine::BigInteger& gold)> guideMoney;
    // The guide hears which scene object or element was clicked, and named end events.
    static inline std::function<void(const engine::Ref<engine::GameObject>& target)> SendClickTarget;
    static inline std::function<void(const std::string& eventName)> SendGuideOverEvent;
    static inline std::function<void(const std::string& eventName)> StartGuideEvent;
    // The daily tasks count the player's counters under the counter operation's name.
    static inline std::function<void(const std::string& counter, int32_t amount)> dailyTaskCount;
    static inline std::function<void(const std::string& counter, const std::string& value)> dailyTaskText;
    static inline std::function<void(const std::vector<std::string>& list)> dailyTaskActivityList;
    // Windows: a short tip with fade-in and fade-out.
    static inline std::function<void(const std::string& tips)> showTip;
    // The achievements' cut-mask shader, and the world heights (top, bottom) of the open
    // achievement (else daily-task) list, for effects clipped to a list.
    static inline std::function<engine::Ref<engine::Shader>()> cutMaskShader;
    static inline std::function<std::optional<std::pair<float, float>>()> listBand;

    static void Reset() {
        unlockStallNum = {};
        openStallNum = {};
        stallLevel = {};
        collectTimes = {};
        carShowTimes = {};
        productSpeed = {};
        portBuffTime = {};
        addPortCollectionMoney = {};
        ownedCars = {};
        isResearchOver = {};
        getItem = {};
        itemForProduct = {};
        guideState = {};
        guideModuleOpen = {};
        guideMoney = {};
        SendClickTarget = {};
        SendGuideOverEvent = {};
        StartGuideEvent = {};
        dailyTaskCount = {};
        dailyTaskText = {};
        dailyTaskActivityList = {};
        showTip = {};
        cutMaskShader = {};
        listBand = {};
    }
};

}  // namespace Proj_Gearloft
