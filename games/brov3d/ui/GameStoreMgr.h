#pragma once
// GameStoreMgr: sells the store goods of the shop table for coins. Every purchase re-checks the
// balance here, whatever the window showed.
#include <vector>

#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"
#include "games/brov3d/game/BrovConfigs.h"

namespace Proj_Brov3D {

class GameStoreMgr : public GameFrame::ControlBase<GameStoreMgr>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

    // Buys one row's goods: tip "UI.Tip1" and nothing changes when the coins are short; else the
    // price is taken, the goods given, the purchase reported and "UI.Store.ShopSuc" shown.
    // True when bought.
    bool TryShop(const ShopConfig& shop);

    std::vector<ShopConfig> GameStoreConfigs;

private:
    bool activeUpdate_ = false;
};

}  // namespace Proj_Brov3D
