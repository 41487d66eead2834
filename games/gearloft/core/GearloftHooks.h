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
#include "games/gearloft/core/HookCall.h"

namespace Proj_Gearloft {

struct ItemsConfig;

struct GearloftHooks {
    // Stalls and production world.
    // Installed by InstallWorldHooks.
    static inline std::function<int32_t()> unlockStallNum;
    // Installed by InstallWorldHooks.
    static inline std::function<int32_t()> openStallNum;
    // Installed by InstallWorldHooks.
    static inline std::function<int32_t(int32_t stallId)> stallLevel;
    // Installed by InstallWorldHooks.
    static inline std::function<int32_t()> collectTimes;
    // Installed by InstallWorldHooks.
    static inline std::function<int32_t()> carShowTimes;
    // Production per second of all stalls, in hundredths.
    // Installed by InstallWorldHooks.
    static inline std::function<engine::BigInteger()> productSpeed;
    // Installed by InstallWorldHooks.
    static inline std::function<float()> portBuffTime;
    // Installed by InstallWorldHooks.
    static inline std::function<void(const engine::BigInteger&)> addPortCollectionMoney;
    // Car collection: (car id, quality id) of every car, in collection order.
    // Installed by InstallEconomyHooks.
    static inline std::function<std::vector<std::pair<int32_t, int32_t>>()> ownedCars;
    // Economy.
    // Installed by InstallEconomyHooks.
    static inline std::function<bool(int32_t researchId)> isResearchOver;
    // Installed by InstallEconomyHooks.
    static inline std::function<std::shared_ptr<ItemsConfig>(int32_t itemId)> getItem;
    // Installed by InstallEconomyHooks.
    static inline std::function<std::shared_ptr<ItemsConfig>(const std::string& productId)> itemForProduct;
    // Tutorial and tasks.
    // Installed by InstallGuideHooks.
    static inline std::function<int32_t(int32_t guideId)> guideState;
    // Installed by InstallGuideHooks.
    static inline std::function<void(int32_t moduleId)> guideModuleOpen;
    // Installed by InstallGuideHooks.
    static inline std::function<void(const engine::BigInteger& gold)> guideMoney;
    // The guide hears which scene object or element was clicked, and named end events.
    // Installed by InstallGuideHooks.
    static inline std::function<void(const engine::Ref<engine::GameObject>& target)> SendClickTarget;
    // Installed by InstallGuideHooks.
    static inline std::function<void(const std::string& eventName)> SendGuideOverEvent;
    // Installed by InstallGuideHooks.
    static inline std::function<void(const std::string& eventName)> StartGuideEvent;
    // The daily tasks count the player's counters under the counter operation's name.
    // Installed by InstallGuideHooks.
    static inline std::function<void(const std::string& counter, int32_t amount)> dailyTaskCount;
    // Installed by InstallGuideHooks.
    static inline std::function<void(const std::string& counter, const std::string& value)> dailyTaskText;
    // Windows: a short tip with fade-in and fade-out.
    // Installed by InstallFloorHooks.
    static inline std::function<void(const std::string& tips)> showTip;
    // The achievements' cut-mask shader, and the world heights (top, bottom) of the open
    // achievement (else daily-task) list, for effects clipped to a list.
    // Installed by InstallGuideHooks (ui/guide/GuideRegistration.cpp).
    static inline std::function<engine::Ref<engine::Shader>()> cutMaskShader;
    // Installed by RegisterWelfareWindows (ui/welfare/WelfareRegistration.cpp).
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
        showTip = {};
        cutMaskShader = {};
        listBand = {};
        ResetMissingHooks();
    }
};

}  // namespace Proj_Gearloft
