#pragma once
// MineGameMain: the root of the ball game. The shared game-root sequence (GameRootBase) starts
// it; what is the ball game's own is here: its loading window, its tables (with the channel
// tables), its heavier physics and sharper shadows, the procedures and the seven controllers.
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/root/Procedures.h"
#include "sdk/services/StandardGameRoot.h"

namespace Proj_pemto {

class MineGameMain : public GameFrame::StandardGameRoot<ConfigMgr, Procedure::ProcedurePreLoad,
                                                        Procedure::ProcedureStarGame, Procedure::ProcedureExitGame> {
public:
    // Played without the launcher, the game offers its Chinese and English texts.
    MineGameMain() : StandardGameRoot("Proj_pemto") {
        langLibrary = GameFrame::LocalELangLibrary::ZH_CN | GameFrame::LocalELangLibrary::EN;
    }

    REFLECT(MineGameMain, "Proj_pemto.MineGameMain", void, FIELD(gameId))

protected:
    std::string ConfigBundleName() const override { return "Data/Config"; }
    std::string LayerCollisionMatrixName() const override { return "Data/LayerCollisionMatrix.bytes"; }
    engine::Routine OpenLoadingUI(std::function<void()> loadOver) override;
    GameFrame::GameProjectSettings ProjectSettings() const override;
    void MnieGameProjectSetting() override;
    void RegisterLogicCtr() override;
};

}  // namespace Proj_pemto
