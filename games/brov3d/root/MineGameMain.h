#pragma once
// MineGameMain: the root of the tile puzzle. The shared game-root sequence (GameRootBase)
// starts it; what is the puzzle's own is here: its loading and pad-mask windows, its tables,
// procedures and twenty-two feature controllers, and the focus reports.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/root/Procedures.h"
#include "sdk/services/StandardGameRoot.h"

namespace Proj_Brov3D {

class MineGameMain : public GameFrame::StandardGameRoot<ConfigMgr, Procedure::ProcedurePreLoad,
                                                        Procedure::ProcedureStarGame, Procedure::ProcedureExitGame> {
public:
    MineGameMain() : StandardGameRoot("Proj_Brov3D") {}

    REFLECT(MineGameMain, "Proj_Brov3D.MineGameMain", void, FIELD(gameId))

protected:
    void Awake() override;
    engine::Routine OpenLoadingUI(std::function<void()> loadOver) override;
    void MnieGameProjectSetting() override;
    void RegisterLogicCtr() override;
    void ReportFocus(bool hasFocus) override;
};

}  // namespace Proj_Brov3D
