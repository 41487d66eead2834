#pragma once
// ProcedureStarGame: builds the game world, opens the main screen, lets the player in, reports
// play time and, outside release builds, registers the test panel's commands. "ReadyExitGame"
// moves on to the exit procedure.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/reflect/Box.h"
#include "sdk/services/StandardProcedures.h"
#include "games/gearloft/core/effect/MouseTrajectory.h"

namespace Proj_Gearloft::Procedure {

class ProcedureExitGame;

class ProcedureStarGame : public GameFrame::StandardStartProcedure<ProcedureExitGame> {
public:
    std::shared_ptr<MouseTrajectory> mouseTrajectory;
    float progressLength = 0;
    float preLength = 5;
    std::vector<int32_t> idList;

    void OnEnter(GameFrame::ProcedureOwner* fsm) override;
    void OnLeave(GameFrame::ProcedureOwner* fsm, bool isShutdown) override;

    void MainPanel_StartGame(const engine::BoxArray* arg);
    void StarGame();
    void ShowMainPanelOrStarGame();
    engine::Task<> GotoTestScene();
    engine::Task<> Load();
    void Load(int32_t id, const engine::Ref<engine::GameObject>& obj);
    void LoadId(int32_t id);
    engine::Task<> Await();

    void HideAD(const std::string& text);
    void JumpAD(const std::string& text);
    void HideReporter(const std::string& text);
    void AddItem(const std::string& text);

    REFLECT_ROOT(ProcedureStarGame, "Proj_Gearloft.Procedure.ProcedureStarGame")

private:
    void RegisterTestCommands();
    // Cleared when the procedure leaves, so a routine still waiting stops touching it.
    std::shared_ptr<bool> alive_;
};

}  // namespace Proj_Gearloft::Procedure
