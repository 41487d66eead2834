#pragma once
// The two tool buttons beside the launcher (colour ball, explode ball), each driven by a small
// state machine of ball control: locked, held in stock, bought with gold, or earned by a video.
// The machine's owner is the button (IToolBall: the button's SkinObject, SkinObject.h); the
// current state listens to "RefreshToolStatus" (choose the state again) and "UseTool" (use the
// tool of that kind).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "framework/kernel/core/Fsm.h"
#include "framework/kernel/core/FsmState.h"
#include "framework/kernel/core/IFsm.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "games/pemto/logic/Ball.h"

namespace Proj_pemto::Ball {

class IToolBall {
public:
    virtual ~IToolBall() = default;
    virtual BallType ballType() const = 0;
    // The button's click: asks for the tool through "UseTool".
    virtual void Use() = 0;
    REFLECT_ROOT(IToolBall, "Proj_pemto.Ball.IToolBall")
};

class BallFsmState : public GameFrame::FsmState<IToolBall> {
public:
    GameFrame::IFsm<IToolBall>* fsm_own = nullptr;

    void OnInit(GameFrame::IFsm<IToolBall>* fsm) override;
    void OnEnter(GameFrame::IFsm<IToolBall>* fsm) override;
    void OnLeave(GameFrame::IFsm<IToolBall>* fsm, bool isShutdown) override;
    virtual void ShowInfo() = 0;
    virtual void Use(BallType ballType) = 0;

    BallLauncherView* ballLauncherView() const;
    BallType Kind() const;
    int levelId() const;
    int pay() const;
    int count() const;

    REFLECT_ROOT(BallFsmState, "Proj_pemto.Ball.BallFsmState")

protected:
    // The button's widgets: lock image, count text holder, price text holder, video icon.
    void ShowParts(bool lock, bool countShown, bool payShown, bool ad);

private:
    void OnRefresh(const engine::BoxArray* args);
    void OnUseTool(const engine::BoxArray* args);
    GameFrame::MsgDispatcher::EventHandler refresh_;
    GameFrame::MsgDispatcher::EventHandler use_;
};

class ToolBall_Close : public BallFsmState {
public:
    void ShowInfo() override;
    void Use(BallType ballType) override;
    REFLECT(ToolBall_Close, "Proj_pemto.Ball.ToolBall_Close", BallFsmState)
};

class ToolBall_Count : public BallFsmState {
public:
    void ShowInfo() override;
    void Use(BallType ballType) override;
    REFLECT(ToolBall_Count, "Proj_pemto.Ball.ToolBall_Count", BallFsmState)
};

class ToolBall_Gold : public BallFsmState {
public:
    void ShowInfo() override;
    void Use(BallType ballType) override;
    REFLECT(ToolBall_Gold, "Proj_pemto.Ball.ToolBall_Gold", BallFsmState)
};

class ToolBall_None : public BallFsmState {
public:
    void ShowInfo() override;
    void Use(BallType ballType) override;
    // A watched video loads the owner's tool ball.
    void ToolCompound_VideoCallBack(const std::string& name, bool isOver);
    REFLECT(ToolBall_None, "Proj_pemto.Ball.ToolBall_None", BallFsmState)
};

}  // namespace Proj_pemto::Ball
