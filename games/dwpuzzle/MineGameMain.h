#pragma once
// MineGameMain: the root of the water-sort game. The shared game-root sequence (GameRootBase)
// starts it; what is the water-sort game's own is here: its tables, procedures and seven
// controllers, the video-button table and the channel process.
#include <memory>
#include <string>

#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/Procedures.h"
#include "sdk/services/StandardGameRoot.h"

namespace DwPuzzle {

class MineGameMain
    : public GameFrame::StandardGameRoot<ConfigMgr, ProcedurePreLoad, ProcedureStarGame, ProcedureExitGame> {
public:
    // Played without the launcher, the game offers its Chinese and English texts.
    MineGameMain() : StandardGameRoot("DwPuzzle") {
        langLibrary = GameFrame::LocalELangLibrary::ZH_CN | GameFrame::LocalELangLibrary::EN;
    }

    REFLECT(MineGameMain, "DwPuzzle.MineGameMain", void, FIELD(gameId))

protected:
    std::string ConfigBundleName() const override { return "Data/Config"; }
    void MnieGameProjectSetting() override;
    void RegisterLogicCtr() override;
};

}  // namespace DwPuzzle
