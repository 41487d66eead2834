#pragma once
// GiftItem: one gift cell of the challenge window: its tier, whether it is won today, its coins.
#include "framework/ui/BaseItem.h"
#include "games/dwpuzzle/Consts.h"

namespace DwPuzzle {

class GiftItem : public GameFrame::BaseItem {
public:
    void SetData(ChallengeLevelConst::ChallengeLevelType tier);
    void Refresh() override;
    void GetGift();

    ChallengeLevelConst::ChallengeLevelType challengeLevel = ChallengeLevelConst::ChallengeLevelType::Low;
    bool isCom = false;
    int coinNum = 0;
    REFLECT(GiftItem, "DwPuzzle.UI.MainMenu.GiftItem", void)
};

}  // namespace DwPuzzle
