#pragma once
// The prop objects of a round. IsCanUseProp may already take blocks out of the tray; the
// routine then waits, acts, and the use ends when mFinishCallBack runs.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "games/brov3d/board/TrayBox.h"

namespace Proj_Brov3D {

class Block;

class IGameProp : public std::enable_shared_from_this<IGameProp> {
public:
    IGameProp(float wait, TrayPtr tray) : mWaitTime(wait), tray_(std::move(tray)) {
        mFinishCallBack = [this] { UsePropFinish(); };
    }
    virtual ~IGameProp() = default;
    virtual bool IsCanUseProp() = 0;
    virtual engine::Routine UsePropStart() = 0;
    virtual void SetFinishCallBack(std::function<void()> action);
    virtual void UsePropFinish() = 0;

    float mWaitTime;
    std::function<void()> mFinishCallBack;
    std::vector<engine::Ref<Block>>& mBoxBlocks() { return tray_->blocks; }
    std::vector<int>& mBoxNums() { return tray_->nums; }

protected:
    // Takes the rightmost live block out of the tray, leaving it packed; none when there is none.
    engine::Ref<Block> TakeLastLive();
    TrayPtr tray_;
};

class UnDoProp : public IGameProp {
public:
    using IGameProp::IGameProp;
    bool IsCanUseProp() override;
    engine::Routine UsePropStart() override;
    void UsePropFinish() override {}
    engine::Ref<Block> undoBlock;
};

class RefreshProp : public IGameProp {
public:
    using IGameProp::IGameProp;
    bool IsCanUseProp() override { return true; }
    engine::Routine UsePropStart() override;
    void UsePropFinish() override {}
};

class AnswerProp : public IGameProp {
public:
    using IGameProp::IGameProp;
    bool IsCanUseProp() override;
    engine::Routine UsePropStart() override;
    void UsePropFinish() override {}
    std::vector<engine::Ref<Block>> GetAnswerBlocks();
    std::vector<engine::Ref<Block>> mAnswerBlocks;
};

class ReviveProp : public IGameProp {
public:
    using IGameProp::IGameProp;
    bool IsCanUseProp() override { return true; }
    engine::Routine UsePropStart() override;
    void SetFinishCallBack(std::function<void()> action) override;
    void UsePropFinish() override;
};

}  // namespace Proj_Brov3D
