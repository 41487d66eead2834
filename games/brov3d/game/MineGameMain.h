#pragma once
// MineGameMain: the root of the tile puzzle. The shared game-root sequence (GameRootBase)
// starts it; what is the puzzle's own is here: its loading and pad-mask windows, its tables,
// procedures and twenty-two feature controllers, and the focus reports.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "sdk/services/SdkGameRoot.h"

namespace Proj_Brov3D {

class MineGameMain : public GameFrame::SdkConfigGameRoot<ConfigMgr> {
public:
    static inline bool EnterGame = false;

    REFLECT(MineGameMain, "Proj_Brov3D.MineGameMain", void, FIELD(gameId))

protected:
    void Awake() override;
    std::string DefaultAppName() const override { return "Proj_Brov3D"; }
    bool& EnterGameFlag() override { return EnterGame; }
    engine::Routine OpenLoadingUI(std::function<void()> loadOver) override;
    void MnieGameProjectSetting() override;
    void RegisterProcedure() override;
    void RegisterLogicCtr() override;
    void StartFirstProcedure() override;
    void ReportFocus(bool hasFocus) override;
};

}  // namespace Proj_Brov3D
