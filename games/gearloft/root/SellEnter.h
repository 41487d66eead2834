#pragma once
// SellEnter: the sales building's press. A pointer press on its collider opens the sales window
// SellUI with no arguments: through the scene's entry when the game scene has wired one (which
// also checks that the sales module is open and reports the press to the tutorial), else
// directly.
#include "engine/reflect/Reflect.h"
#include "framework/ui/ModelClick.h"

namespace Proj_Gearloft::Sell {

class SellEnter : public GameFrame::ModelClick {
public:
    SellEnter() = default;
    SellEnter(const SellEnter&) = default;

    void MouseDown() override;

    REFLECT(SellEnter, "Proj_Gearloft.Sell.SellEnter", GameFrame::ModelClick)
};

}  // namespace Proj_Gearloft::Sell
