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
    static inline std::function<std::optional<Stall>(int32_t stallId)> stallRecord;
    // Production per second of one stall in hundredths (running false: the offline speed).
    // Installed by InstallEconomyWorldHooks (world/WorldHooks.cpp).
    static inline std::function<engine::BigInteger(int32_t stallId, bool running)> productSpeed;
    // Income of all stalls over the given seconds, in hundredths.
    // Installed by InstallEconomyWorldHooks (world/WorldHooks.cpp).
    static inline std::function<engine::BigInteger(double seconds)> productSpeedWhole;
    // The current map's rate plus the map refresh bonus.
    // Installed by InstallEconomyWorldHooks (world/WorldHooks.cpp).
    static inline std::function<float()> allMapRate;
    // The harbour boost: a new holder of its buff, and the new total boost time.
    // Installed by InstallEconomyWorldHooks (world/WorldHooks.cpp).
    static inline std::function<std::shared_ptr<BuffOwnerBase>()> createPortBuffOwner;
    // Installed by InstallEconomyWorldHooks (world/WorldHooks.cpp).
    static inline std::function<float()> portAddTime;
    // Whether the tutorial overlay window is open.
    // Installed by RegisterMainWindows.
    static inline std::function<bool()> guideWindowOpen;
    // The offline-earnings window: whether it is open, open it, refresh the open one (seconds
    // away, total earnings).
    // Installed by RegisterMainWindows.
    static inline std::function<bool()> offlineWindowOpen;
    // Installed by RegisterMainWindows.
    static inline std::function<void(float seconds, const engine::BigInteger& total)> showOfflineWindow;
    // Installed by RegisterMainWindows.
    static inline std::function<void(float seconds, const engine::BigInteger& total)> refreshOfflineWindow;
    // The stalls' scene objects that are Selected, in stall order (the coin flight's targets),
    // and each one's offline-earnings effect.
    // Installed by InstallEconomyWorldHooks (world/WorldHooks.cpp).
    static inline std::function<std::vector<std::pair<int32_t, engine::Ref<engine::GameObject>>>()> selectedStalls;
    // Installed by InstallEconomyWorldHooks (world/WorldHooks.cpp).
    static inline std::function<void(int32_t stallId)> stallOffLineEffect;

    static std::optional<Stall> GetStall(int32_t stallId) {
        return stallRecord ? stallRecord(stallId) : std::nullopt;
    }
    static float MapRate() { return allMapRate ? allMapRate() : 1.0f; }
    static bool GuideOpen() { return guideWindowOpen ? guideWindowOpen() : false; }

    static void Reset() {
        stallRecord = {};
        productSpeed = {};
        productSpeedWhole = {};
        allMapRate = {};
        createPortBuffOwner = {};
        portAddTime = {};
        guideWindowOpen = {};
        offlineWindowOpen = {};
        showOfflineWindow = {};
        refreshOfflineWindow = {};
        selectedStalls = {};
        stallOffLineEffect = {};
    }
};

}  // namespace Proj_Gearloft
