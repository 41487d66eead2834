#pragma once
// MineGameMain: the root object of Gearloft in the scene "MineGameMain". The shared game-root
// sequence (GameRootBase) starts it; what is Gearloft's own is here: its loading window and
// tables, the procedures and the thirty feature controllers in their fixed order, the
// big-number units.
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/root/procedure/ProcedureExitGame.h"
#include "games/gearloft/root/procedure/ProcedurePreLoad.h"
#include "games/gearloft/root/procedure/ProcedureStarGame.h"
#include "sdk/services/StandardGameRoot.h"

namespace Proj_Gearloft {

class MineGameMain : public GameFrame::StandardGameRoot<ConfigMgr, Procedure::ProcedurePreLoad,
                                                        Procedure::ProcedureStarGame, Procedure::ProcedureExitGame> {
public:
    MineGameMain() : StandardGameRoot("Proj_Gearloft") {}

protected:
    void Awake() override;
    engine::Routine OpenLoadingUI(std::function<void()> loadOver) override;
    void MnieGameProjectSetting() override;
    void RegisterLogicCtr() override;
    void SetBigNumSymbol() override;
    void OnExitGame() override;
};

}  // namespace Proj_Gearloft
