#pragma once
// TavoMineGameEntry: an entry button that starts mineGameName, to return to this menu scene.
#include "app/launch/MineGameEntryBase.h"

namespace GameFrame {

class TavoMineGameEntry : public MineGameEntryBase {
public:
    void EnterGame() override;

    REFLECT(TavoMineGameEntry, "GameFrame.TavoMineGameEntry", MineGameEntryBase)
};

}  // namespace GameFrame
