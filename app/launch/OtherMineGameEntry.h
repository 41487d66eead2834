#pragma once
// OtherMineGameEntry: an entry of a game of the other engine; a click does nothing here.
#include "app/launch/MineGameEntryBase.h"

namespace GameFrame {

class OtherMineGameEntry : public MineGameEntryBase {
public:
    void EnterGame() override {}

    REFLECT(OtherMineGameEntry, "GameFrame.OtherMineGameEntry", MineGameEntryBase)
};

}  // namespace GameFrame
