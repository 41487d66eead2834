#pragma once
// GearloftHooks: the few questions the core asks of the game's higher layers (economy, world,
// tutorial, windows). Each layer fills its hooks every time the game's root is made, and the
// shared game root clears them when the game exits; an empty hook logs its name once and gives
// the neutral answer (0, false, nothing).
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
#include "framework/kernel/hook/Hook.h"

namespace Proj_Gearloft {

struct ItemsConfig;

struct GearloftHooks {
    // Stalls and production world.
    // Installed by InstallWorldHooks.
    static inline GameFrame::Hook<int32_t()> unlockStallNum{"GearloftHooks::unlockStallNum", "Proj_Gearloft"};
    // Installed by InstallWorldHooks.
    static inline GameFrame::Hook<int32_t()> openStallNum{"GearloftHooks::openStallNum", "Proj_Gearloft"};
    // Installed by InstallWorldHooks.
    static inline GameFrame::Hook<int32_t(int32_t stallId)> stallLevel{"GearloftHooks::stallLevel",
                                                                       "Proj_Gearloft"};
    // Installed by InstallWorldHooks.
    static inline GameFrame::Hook<int32_t()> collectTimes{"GearloftHooks::collectTimes", "Proj_Gearloft"};
    // Installed by InstallWorldHooks.
    static inline GameFrame::Hook<int32_t()> carShowTimes{"GearloftHooks::carShowTimes", "Proj_Gearloft"};
    // Production per second of all stalls, in hundredths.
    // Installed by InstallWorldHooks.
    static inline GameFrame::Hook<engine::BigInteger()> productSpeed{"GearloftHooks::productSpeed",
                                                                     "Proj_Gearloft"};
    // Installed by InstallWorldHooks.
    static inline GameFrame::Hook<float()> portBuffTime{"GearloftHooks::portBuffTime", "Proj_Gearloft"};
    // Installed by InstallWorldHooks.
    static inline GameFrame::Hook<void(const engine::BigInteger&)> addPortCollectionMoney{
        "GearloftHooks::addPortCollectionMoney", "Proj_Gearloft"};
    // Car collection: (car id, quality id) of every car, in collection order.
    // Installed by InstallEconomyHooks.
    static inline GameFrame::Hook<std::vector<std::pair<int32_t, int32_t>>()> ownedCars{
        "GearloftHooks::ownedCars", "Proj_Gearloft"};
    // Economy.
    // Installed by InstallEconomyHooks.
    static inline GameFrame::Hook<bool(int32_t researchId)> isResearchOver{"GearloftHooks::isResearchOver",
                                                                           "Proj_Gearloft"};
    // Installed by InstallEconomyHooks.
    static inline GameFrame::Hook<std::shared_ptr<ItemsConfig>(int32_t itemId)> getItem{
        "GearloftHooks::getItem", "Proj_Gearloft"};
    // Installed by InstallEconomyHooks.
    static inline GameFrame::Hook<std::shared_ptr<ItemsConfig>(const std::string& productId)> itemForProduct{
        "GearloftHooks::itemForProduct", "Proj_Gearloft"};
    // Tutorial and tasks.
    // Installed by InstallGuideHooks.
    static inline GameFrame::Hook<int32_t(int32_t guideId)> guideState{"GearloftHooks::guideState",
                                                                       "Proj_Gearloft"};
    // Installed by InstallGuideHooks.
    static inline GameFrame::Hook<void(int32_t moduleId)> guideModuleOpen{"GearloftHooks::guideModuleOpen",
                                                                          "Proj_Gearloft"};
    // Installed by InstallGuideHooks.
    static inline GameFrame::Hook<void(const engine::BigInteger& gold)> guideMoney{
        "GearloftHooks::guideMoney", "Proj_Gearloft"};
    // The guide hears which scene object or element was clicked, and named end events.
    // Installed by InstallGuideHooks.
    static inline GameFrame::Hook<void(const engine::Ref<engine::GameObject>& target)> SendClickTarget{
        "GearloftHooks::SendClickTarget", "Proj_Gearloft"};
    // Installed by InstallGuideHooks.
    static inline GameFrame::Hook<void(const std::string& eventName)> SendGuideOverEvent{
        "GearloftHooks::SendGuideOverEvent", "Proj_Gearloft"};
    // Installed by InstallGuideHooks.
    static inline GameFrame::Hook<void(const std::string& eventName)> StartGuideEvent{
        "GearloftHooks::StartGuideEvent", "Proj_Gearloft"};
    // The daily tasks count the player's counters under the counter operation's name.
    // Installed by InstallGuideHooks.
    static inline GameFrame::Hook<void(const std::string& counter, int32_t amount)> dailyTaskCount{
        "GearloftHooks::dailyTaskCount", "Proj_Gearloft"};
    // Installed by InstallGuideHooks.
    static inline GameFrame::Hook<void(const std::string& counter, const std::string& value)> dailyTaskText{
        "GearloftHooks::dailyTaskText", "Proj_Gearloft"};
    // Windows: a short tip with fade-in and fade-out.
    // Installed by InstallFloorHooks.
    static inline GameFrame::Hook<void(const std::string& tips)> showTip{"GearloftHooks::showTip",
                                                                         "Proj_Gearloft"};
    // The achievements' cut-mask shader, and the world heights (top, bottom) of the open
    // achievement (else daily-task) list, for effects clipped to a list.
    // Installed by InstallGuideHooks (ui/guide/GuideRegistration.cpp).
    static inline GameFrame::Hook<engine::Ref<engine::Shader>()> cutMaskShader{"GearloftHooks::cutMaskShader",
                                                                               "Proj_Gearloft"};
    // Installed by InstallWelfareWindowHooks (ui/welfare/WelfareRegistration.cpp).
    static inline GameFrame::Hook<std::optional<std::pair<float, float>>()> listBand{
        "GearloftHooks::listBand", "Proj_Gearloft"};
};

}  // namespace Proj_Gearloft
