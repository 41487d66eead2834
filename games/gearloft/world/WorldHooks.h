#pragma once
// WorldHooks: what the production world asks of the windows above it. The window layer fills
// them when the game registers; an empty hook gives a plain answer (flying money is credited
// at once, a tip is only logged).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/numeric/BigInteger.h"
#include "framework/kernel/hook/Hook.h"
#include "games/gearloft/core/player/VirtualCurrency.h"
#include "games/gearloft/economy/ItemConst.h"

namespace Proj_Gearloft {

struct WorldHooks {
    // Coins fly from `origin` to the currency bar and credit `amount` when they arrive.
    // Installed by InstallFloorHooks.
    static inline GameFrame::Hook<void(VirtualCurrency, engine::Vector3 origin, int32_t firstAngel,
                                       int32_t lastAngel, int32_t maxNum, const engine::BigInteger& amount)>
        createMoneyEffect{"WorldHooks::createMoneyEffect", "Proj_Gearloft"};
    // Releases the coins' pool when the stall controller goes.
    // Installed by InstallFloorHooks.
    static inline GameFrame::Hook<void()> disposeMoneyEffect{"WorldHooks::disposeMoneyEffect",
                                                             "Proj_Gearloft"};
    // An operation of the map model's scene root ("OpenCarShow", "AriportFlash", ...).
    // Installed by InstallSceneHooks (root/GameRegistration.cpp).
    static inline GameFrame::Hook<void(const engine::Ref<engine::GameObject>& map, const std::string& op,
                                       int order, const std::string& layer)>
        sceneOp{"WorldHooks::sceneOp", "Proj_Gearloft"};
};

// Fills the core's questions about stalls, the car show and the harbour.
void InstallWorldHooks();

}  // namespace Proj_Gearloft
