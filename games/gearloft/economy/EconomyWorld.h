#pragma once
// EconomyWorld: what the economy asks of the production world above it (stall records,
// production speeds, the map rate, the harbour boost, the tutorial window). The world fills the
// hooks when the game registers; an empty hook gives the neutral answer (no stall, zero
// production, map rate 1, no tutorial window), so the economy runs and tests on its own.
//
//   EconomyWorld::stallRecord = [](int32_t id) -> std::optional<EconomyWorld::Stall> { ... };
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include "engine/numeric/BigInteger.h"
#include "framework/kernel/hook/Hook.h"

namespace Proj_Gearloft {

class BuffOwnerBase;

struct EconomyWorld {
    // The saved record of a stall: its level, the car type placed on it, and whether it is
    // Selected (a car type is placed and it produces).
    struct Stall {
        int32_t level = 0;
        int32_t carTypeId = 0;
        bool selected = false;
    };
    // Installed by InstallEconomyWorldHooks (world/WorldHooks.cpp).
    static inline GameFrame::Hook<std::optional<Stall>(int32_t stallId)> stallRecord{
        "EconomyWorld::stallRecord", "Proj_Gearloft"};
    // Production per second of one stall in hundredths (running false: the offline speed).
    // Installed by InstallEconomyWorldHooks (world/WorldHooks.cpp).
    static inline GameFrame::Hook<engine::BigInteger(int32_t stallId, bool running)> productSpeed{
        "EconomyWorld::productSpeed", "Proj_Gearloft"};
    // Income of all stalls over the given seconds, in hundredths.
    // Installed by InstallEconomyWorldHooks (world/WorldHooks.cpp).
    static inline GameFrame::Hook<engine::BigInteger(double seconds)> productSpeedWhole{
        "EconomyWorld::productSpeedWhole", "Proj_Gearloft"};
    // The current map's rate plus the map refresh bonus.
    // Installed by InstallEconomyWorldHooks (world/WorldHooks.cpp).
    static inline GameFrame::Hook<float()> allMapRate{"EconomyWorld::allMapRate", "Proj_Gearloft"};
    // The harbour boost: a new holder of its buff, and the new total boost time.
    // Installed by InstallEconomyWorldHooks (world/WorldHooks.cpp).
    static inline GameFrame::Hook<std::shared_ptr<BuffOwnerBase>()> createPortBuffOwner{
        "EconomyWorld::createPortBuffOwner", "Proj_Gearloft"};
    // Installed by InstallEconomyWorldHooks (world/WorldHooks.cpp).
    static inline GameFrame::Hook<float()> portAddTime{"EconomyWorld::portAddTime", "Proj_Gearloft"};
    // Whether the tutorial overlay window is open.
    // Installed by InstallMainWindowHooks.
    static inline GameFrame::Hook<bool()> guideWindowOpen{"EconomyWorld::guideWindowOpen", "Proj_Gearloft"};
    // The offline-earnings window: whether it is open, open it, refresh the open one (seconds
    // away, total earnings).
    // Installed by InstallMainWindowHooks.
    static inline GameFrame::Hook<bool()> offlineWindowOpen{"EconomyWorld::offlineWindowOpen",
                                                            "Proj_Gearloft"};
    // Installed by InstallMainWindowHooks.
    static inline GameFrame::Hook<void(float seconds, const engine::BigInteger& total)> showOfflineWindow{
        "EconomyWorld::showOfflineWindow", "Proj_Gearloft"};
    // Installed by InstallMainWindowHooks.
    static inline GameFrame::Hook<void(float seconds, const engine::BigInteger& total)> refreshOfflineWindow{
        "EconomyWorld::refreshOfflineWindow", "Proj_Gearloft"};
    // The stalls' scene objects that are Selected, in stall order (the coin flight's targets),
    // and each one's offline-earnings effect.
    // Installed by InstallEconomyWorldHooks (world/WorldHooks.cpp).
    static inline GameFrame::Hook<std::vector<std::pair<int32_t, engine::Ref<engine::GameObject>>>()>
        selectedStalls{"EconomyWorld::selectedStalls", "Proj_Gearloft"};
    // Installed by InstallEconomyWorldHooks (world/WorldHooks.cpp).
    static inline GameFrame::Hook<void(int32_t stallId)> stallOffLineEffect{
        "EconomyWorld::stallOffLineEffect", "Proj_Gearloft"};

    static std::optional<Stall> GetStall(int32_t stallId) { return stallRecord(stallId); }
    // Empty, the hook logs itself once and the rate stays neutral (1).
    static float MapRate() { return allMapRate.CallOr([] { return 1.0f; }); }
    static bool GuideOpen() { return guideWindowOpen(); }
};

}  // namespace Proj_Gearloft
