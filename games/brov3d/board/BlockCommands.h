/*
 * Gives the kinds of block move a common form, so that an invoker can run them without knowing
 * which is which. The wait and eliminate commands use shared_from_this, so they have to be owned
 * by a shared_ptr, as in the example below. Through the hooks, blocks and commands can hold each
 * other until the animations end, which keeps a command alive after the invoker has let it go.
 */
#pragma once
// The block commands and their invoker. A command starts an animation of its block and returns
// at once; the wait and eliminate commands turn the ends of those animations into
// "BLOCKMOVEOVERANDELIMINATE" and "BLOCKELIMINATEOVER".
//
//   BlockInvoker invoker(roundId);
//   invoker.AddCommand(std::make_shared<BlockMoveToBottomCommand>(block, pos, 2, nullptr, -999));  // runs
//   now
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/ui/WaitAllFinishHandle.h"
#include "games/brov3d/game/GameEnums.h"

namespace Proj_Brov3D {

class Block;
using BlockList = std::vector<engine::Ref<Block>>;

class ICommand : public std::enable_shared_from_this<ICommand> {
public:
    explicit ICommand(engine::Ref<Block> block);
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
    // Null for a command that was given no block or one already destroyed.
    engine::Ref<Block> mBlock;
    std::function<void()> mCommandCallBack;
    // The round whose messages this command sends.
    int roundId = 0;
};

class BlockInvoker {
public:
    explicit BlockInvoker(int roundId = 0) : roundId_(roundId) {}
    void AddCommand(std::shared_ptr<ICommand> command);
    void Call();
    int RoundId() const { return roundId_; }
    // Call empties the queue before AddCommand returns, so a count above zero can be seen only
    // from inside a running command.
    size_t Pending() const { return mCommands.size(); }

private:
    std::deque<std::shared_ptr<ICommand>> mCommands;
    int roundId_ = 0;
};

// Watches OtherBlocks; mBlock plays no part in the wait. The list is emptied once the message is
// sent.
class BlockWaitEliminateCommand : public ICommand {
public:
    BlockWaitEliminateCommand(engine::Ref<Block> block, BlockList others);
    void Execute() override;
    void MoveToBottom();
    void WaitHandle();
    void CancleCommand() {}
    BlockList OtherBlocks;
    std::shared_ptr<GameFrame::WaitAllFinishHandle> mEliminateWaiter;

private:
    std::vector<engine::Ref<Block>> StillMoving() const;
    void HookLanding(const std::vector<engine::Ref<Block>>& moving);
};

class BlockMoveToBottomCommand : public ICommand {
public:
    BlockMoveToBottomCommand(engine::Ref<Block> block, engine::Vector3 endPos, int endIndex,
                             std::function<void()> callBack, float speed);
    void Execute() override;
    engine::Vector3 mEndPos;
    // Already resolved: the constructor has replaced -999 with the setting.
    float mSpeed;
    int mEndIndex;
};

class BlockEliminateCommand : public ICommand {
public:
    explicit BlockEliminateCommand(BlockList blocks);
    void Execute() override;
    void WaitHandle();
    BlockList mEliminateBlocks;
    // Stays Normal unless Execute meets a block in state Pass.
    EBlockEnd mEliminateState = EBlockEnd::Normal;
    std::shared_ptr<GameFrame::WaitAllFinishHandle> waiter;
};

class BlockMergeCommand : public ICommand {
public:
    BlockMergeCommand(engine::Ref<Block> block, int sortLayer, engine::Vector3 endPos, float speed);
    void Execute() override;
    engine::Vector3 mEndPos;
    float mSpeed;
    int mSortLayer;
};

class BlockGoBackMapCommand : public ICommand {
public:
    BlockGoBackMapCommand(engine::Ref<Block> block, float speed, std::function<void()> callBack);
    void Execute() override;
    // Not resolved by the constructor; zero or less ends up as FlySpeed() in DoBlockMove.
    float mSpeed;
    std::function<void()> mICommandCallBack;
};

}  // namespace Proj_Brov3D
