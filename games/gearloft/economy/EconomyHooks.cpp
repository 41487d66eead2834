#include "games/gearloft/economy/EconomyHooks.h"

#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/IapController.h"
#include "games/gearloft/economy/Items.h"
#include "games/gearloft/economy/ItemsControl.h"

namespace Proj_Gearloft {

void InstallEconomyHooks() {
    // A real-money item's purchase runs through the game's purchase procedure.
    Items::RealMoneyHooks::Instance().buy = [](const std::string& key) { IapController::Instance().Buy(key); };
    GearloftHooks::getItem = [](int32_t itemId) { return ItemsControl::I().GetItem(itemId); };
    GearloftHooks::itemForProduct = [](const std::string& productId) {
        return ItemsControl::I().GetItemConfigByProductId(productId);
    };
    GearloftHooks::ownedCars = [] {
        std::vector<std::pair<int32_t, int32_t>> cars;
        if (auto* dic = CarTypeControl::I().carTypeDic()) {
            for (const auto& [stallId, stall] : *dic) {
                for (const auto& [id, state] : stall) cars.emplace_back(id, state ? state->qualityId : -1);
            }
        }
        return cars;
    };
}

}  // namespace Proj_Gearloft
