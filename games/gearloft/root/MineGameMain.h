#pragma once
// MineGameMain: the root object of Gearloft in the scene "MineGameMain". The shared game-root
// sequence (GameRootBase) starts it; what is Gearloft's own is here: its loading window and
// tables, the procedures and the thirty feature controllers in their fixed order, the
// big-number units, and the models saved before the player store.
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "sdk/services/SdkGameRoot.h"

namespace Proj_Gearloft {

class MineGameMain : public GameFrame::SdkConfigGameRoot<ConfigMgr> {
public:
    static inline bool EnterGame = false;

protected:
    void Awake() override;
    std::string DefaultAppName() const override { return "Proj_Gearloft"; }
    bool& EnterGameFlag() override { return EnterGame; }
    engine::Routine OpenLoadingUI(std::function<void()> loadOver) override;
    void MnieGameProjectSetting() override;
    void RegisterProcedure() override;
    void RegisterLogicCtr() override;
    void SetBigNumSymbol() override;
    void StartFirstProcedure() override;
    void OnExitGame() override;
    // Every saved model first, then the player store: the store is written last so that it
    // never holds a newer state than the models it summarises.
    void SaveAll() override;
};

}  // namespace Proj_Gearloft
