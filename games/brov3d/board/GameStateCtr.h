#pragma once
// GameStateCtr: owner of the round's state machine (Ready, Play, Over). All rules of a running
// round live in the Play state: clicks, counts, pass and fail, the animation messages and props.
//
// Every round has an id. Starting a round, replaying, going home or building the next board
// ends the previous round: its block animations stop, its prop routines stop, and board
// messages that still carry its id are dropped.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Camera.h"
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/FsmState.h"
#include "framework/kernel/core/IControl.h"
#include "framework/kernel/core/IFsm.h"
#include "games/brov3d/board/BoardGrid.h"
#include "games/brov3d/board/EliminateStrategy.h"
#include "games/brov3d/board/GameProp.h"
#include "games/brov3d/board/TrayBox.h"
#include "games/brov3d/game/GameEnums.h"

namespace Proj_Brov3D {

class Block;
class Brov3D_GameUI;

class IGameState {
public:
    virtual ~IGameState() = default;
    bool isRebuild = false;
    // The camera the board is seen through; nothing in the game sets or reads it yet.
    engine::Ref<engine::Camera> SceneCamera;
    BlockGrid allBlocks;
    int blockLength = 0;
    REFLECT_ROOT(IGameState, "Proj_Brov3D.IGameState")
};

class GameStateCtr;

class IGameReadyState : public GameFrame::FsmState<IGameState> {
public:
    void OnInit(GameFrame::IFsm<IGameState>* fsm) override;
    void OnEnter(GameFrame::IFsm<IGameState>* fsm) override;
    void OnLeave(GameFrame::IFsm<IGameState>* fsm, bool isShutdown) override;
    void ChangeSelfState(GameFrame::IFsm<IGameState>* fsm, const engine::Box& sender,
                         const engine::Box& userData);
    IGameState* Owner = nullptr;
    REFLECT_ROOT(IGameReadyState, "Proj_Brov3D.IGameReadyState")
};

class IGameOverState : public GameFrame::FsmState<IGameState> {
public:
    void OnInit(GameFrame::IFsm<IGameState>* fsm) override;
    void OnEnter(GameFrame::IFsm<IGameState>* fsm) override;
    void OnLeave(GameFrame::IFsm<IGameState>* fsm, bool isShutdown) override;
    void ChangeSelfState(GameFrame::IFsm<IGameState>* fsm, const engine::Box& sender,
                         const engine::Box& userData);
    IGameState* Owner = nullptr;
    REFLECT_ROOT(IGameOverState, "Proj_Brov3D.IGameOverState")
};

class IGamePlayState : public GameFrame::FsmState<IGameState> {
public:
    void OnInit(GameFrame::IFsm<IGameState>* fsm) override;
    void OnEnter(GameFrame::IFsm<IGameState>* fsm) override;
    void OnLeave(GameFrame::IFsm<IGameState>* fsm, bool isShutdown) override;
    void OnDestroy(GameFrame::IFsm<IGameState>* fsm) override;
    void ChangeSelfState(GameFrame::IFsm<IGameState>* fsm, const engine::Box& sender,
                         const engine::Box& userData);

    void RePlayLevel(const engine::BoxArray* args);
    void ClickBlock(const engine::BoxArray* args);
    void UseRevive(const engine::BoxArray* args);
    void FailLevel(const engine::BoxArray* args);
    void BlockMoveToBottomCallBackAndEliminate(const engine::BoxArray* args);
    void BlockMoveToBottomCallBack(const engine::BoxArray* args);
    void BlockEliminateCallBack(const engine::BoxArray* args);
    void CheckPropUse(const engine::BoxArray* args);
    void UnDoSomeBlocks(const engine::BoxArray* args);
    void DealAnswerBlocks(const engine::BoxArray* args);
    void InitGameProp();
    void ResetGameProp() { InitGameProp(); }
    void CheckPass();
    void DealBlocksData();
    void InitGameSetting() {}
    void PlayVoice(int voiceId);
    void InitLevelData();
    void CheckIsFull();
    void PassLevel();
    // Ends the running round: prop routines stop and board animations are cancelled.
    void StopRoundWork();

    bool IsOver() const { return mIsover; }
    void SetIsOver(bool value);

    IGameState* Owner = nullptr;
    GameFrame::IFsm<IGameState>* mfsm = nullptr;
    int OverId = -1;
    bool mIsover = false;
    bool IsPass = false;
    bool IsFail = false;
    // A prop cool-down routine; nothing starts it today, leaving the state stops it when set.
    engine::Coroutine propCDTimer;
    int blockSum = 0;
    int blockBoxSum = 0;
    int blockLaterNum = 0;
    TrayPtr tray = std::make_shared<TrayBox>(7);
    engine::Ref<Block> clickBlock;
    bool IsUsingProp = false;
    std::shared_ptr<EliminateStrategy1_1> mBlockEliminater;
    std::map<GameProps, std::shared_ptr<IGameProp>> mGameProps;
    std::function<void()> AnswerCallBack;
    // Routines of the props now running, stopped when the round ends.
    std::vector<engine::Coroutine> propRoutines;
    int passEvents = 0;
    int failEvents = 0;

    REFLECT_ROOT(IGamePlayState, "Proj_Brov3D.IGamePlayState")

private:
    void RegisterAndCancleEvent(bool on);
    void ClickAddToSevenBox();
    void GetBlockEndPosInBox(const engine::Ref<Block>& block);
    bool IsCurrentRound(const engine::BoxArray* args, size_t index) const;
    std::shared_ptr<Brov3D_GameUI> GameUI() const;
};

class GameStateCtr : public GameFrame::ControlBase<GameStateCtr>,
                     public GameFrame::IControl,
                     public IGameState {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override;

    void CreateAndEnterGameState();
    void ChangeGameState(GameState gameState);
    void InitGamePlayStateSetting();
    // A new round id; the round before it ends (prop routines, board animations).
    void CancelRound();
    IGamePlayState* PlayState() const;
    GameFrame::FsmState<IGameState>* CurrentState() const;

    std::shared_ptr<GameFrame::IFsm<IGameState>> m_fsm;
    int ChangeStateEventId = -1;
    int RoundId = 0;
    // Tray slot -> world position; kept for callers, not used by the round.
    std::map<int, engine::Vector3> blockBoxPos;

private:
    bool activeUpdate_ = false;
};

}  // namespace Proj_Brov3D
