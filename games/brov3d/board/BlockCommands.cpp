/*
 * Runs board moves as objects, executed as soon as they are added. The invoker stamps its round on
 * a command, and the command starts animations on its blocks and returns. The wait and eliminate
 * commands live on through hooks placed on those blocks, follow the ends with a waiter and send a
 * message with the round, so a listener can tell it from one of an earlier round.
 */
#include "games/brov3d/board/BlockCommands.h"

#include "framework/kernel/core/MsgDispatcher.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/GameSettingMgr.h"
#include "games/brov3d/board/GlobalEventType.h"

namespace Proj_Brov3D {

namespace {

// A destroyed block becomes null here, and the single-block commands then do nothing in Execute.
engine::Ref<Block> Alive(engine::Ref<Block> block) {
    return block && !block->IsDestroyed() ? block : nullptr;
}

}  // namespace

ICommand::ICommand(engine::Ref<Block> block) : mBlock(Alive(std::move(block))) {}

void BlockInvoker::AddCommand(std::shared_ptr<ICommand> command) {
    if (!command) return;
    // Stamped before the command runs, because its messages carry this number.
    command->roundId = roundId_;
    mCommands.push_back(std::move(command));
    Call();
}

void BlockInvoker::Call() {
    while (!mCommands.empty()) {
        std::shared_ptr<ICommand> command = mCommands.front();
        // Taken out before it runs: a command that adds another to the same invoker starts a
        // nested Call, which must not find this one again. The local pointer keeps it alive
        // meanwhile.
        mCommands.pop_front();
        command->Execute();
    }
}

BlockWaitEliminateCommand::BlockWaitEliminateCommand(engine::Ref<Block> block, BlockList others)
    : ICommand(std::move(block)), OtherBlocks(std::move(others)) {}

std::vector<engine::Ref<Block>> BlockWaitEliminateCommand::StillMoving() const {
    std::vector<engine::Ref<Block>> moving;
    for (const auto& b : OtherBlocks) {
        if (b && !b->IsFinishMove) moving.push_back(b);
    }
    return moving;
}

void BlockWaitEliminateCommand::HookLanding(const std::vector<engine::Ref<Block>>& moving) {
    // The hook owns the command, which has already left the invoker's queue and could otherwise be
    // freed before the landing. A block that has a hook keeps it, so repeated calls don't stack.
    auto self = std::static_pointer_cast<BlockWaitEliminateCommand>(shared_from_this());
    for (const auto& b : moving) {
        if (!b->AwaitMoveOverHandle) b->AwaitMoveOverHandle = [self] { self->MoveToBottom(); };
    }
}

void BlockWaitEliminateCommand::Execute() {
    auto moving = StillMoving();
    // Weak, because the command owns the waiter and a strong hold in its callback would keep both
    // alive.
    std::weak_ptr<ICommand> weak = shared_from_this();
    mEliminateWaiter = std::make_shared<GameFrame::WaitAllFinishHandle>(
        engine::Action<>([weak] {
            if (auto self = std::static_pointer_cast<BlockWaitEliminateCommand>(weak.lock()))
                self->WaitHandle();
        }),
        static_cast<int>(moving.size()), 0);
    HookLanding(moving);
}

// Counts afresh on a landing instead of stepping down. With blocks A and B in flight, A's landing
// leaves 1 to wait for; if A is then set sliding, it counts as moving again and gets a new hook
// when B lands.
void BlockWaitEliminateCommand::MoveToBottom() {
    auto moving = StillMoving();
    // Held here: the waiter's callback may drop the last other hold on this command.
    auto self = shared_from_this();
    if (mEliminateWaiter) mEliminateWaiter->ResetTargetAndCurrent(0, static_cast<int>(moving.size()));
    if (!moving.empty()) HookLanding(moving);
}

void BlockWaitEliminateCommand::WaitHandle() {
    auto self = shared_from_this();
    BlockList list = OtherBlocks;
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::BlockCommand::BlockMoveOverAndEliminate,
                                          {list, roundId});
    // Hooks left on the blocks would keep the finished command alive.
    for (auto& b : OtherBlocks) {
        if (b) b->AwaitMoveOverHandle = nullptr;
    }
    OtherBlocks.clear();
}

// A speed of -999 selects FlySpeed() from the settings; others are passed on as given.
BlockMoveToBottomCommand::BlockMoveToBottomCommand(engine::Ref<Block> block, engine::Vector3 endPos,
                                                   int endIndex, std::function<void()> callBack, float speed)
    : ICommand(std::move(block)),
      mEndPos(endPos),
      mSpeed(speed == -999 ? GameSettingMgr::I().FlySpeed() : speed),
      mEndIndex(endIndex) {
    mCommandCallBack = std::move(callBack);
}

void BlockMoveToBottomCommand::Execute() {
    if (mBlock) mBlock->ActionMoveToBottom(mEndIndex, mEndPos, mSpeed, mCommandCallBack);
}

BlockEliminateCommand::BlockEliminateCommand(BlockList blocks)
    : ICommand(nullptr), mEliminateBlocks(std::move(blocks)) {}

void BlockEliminateCommand::Execute() {
    std::weak_ptr<ICommand> weak = shared_from_this();
    waiter = std::make_shared<GameFrame::WaitAllFinishHandle>(
        engine::Action<>([weak] {
            if (auto self = std::static_pointer_cast<BlockEliminateCommand>(weak.lock())) self->WaitHandle();
        }),
        static_cast<int>(mEliminateBlocks.size()), 0);
    // The blocks' hooks keep this command alive until the last elimination ends.
    auto self = std::static_pointer_cast<BlockEliminateCommand>(shared_from_this());
    for (auto& b : mEliminateBlocks) {
        if (!b) continue;
        b->AwaitEliminateOverHandle = [self] {
            if (self->waiter) self->waiter->UpdateNum();
        };
        // One Pass block makes the whole batch Pass: Normal, Normal, Pass sends Pass.
        if (b->mEBlockState == EBlockEnd::Pass) mEliminateState = EBlockEnd::Pass;
        b->ActionEliminate(mCommandCallBack);
    }
}

void BlockEliminateCommand::WaitHandle() {
    auto self = shared_from_this();
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::BlockCommand::BlockEliminateOver,
                                          {mEliminateState, roundId});
    mEliminateBlocks.clear();
}

BlockMergeCommand::BlockMergeCommand(engine::Ref<Block> block, int sortLayer, engine::Vector3 endPos,
                                     float speed)
    : ICommand(std::move(block)),
      mEndPos(endPos),
      mSpeed(speed == -999 ? GameSettingMgr::I().MergeTime() : speed),
      mSortLayer(sortLayer) {}

void BlockMergeCommand::Execute() {
    // No callback, so a landing still kept on the block stays in place and runs when the slide
    // ends.
    if (mBlock) mBlock->ActionMerger(mSortLayer, mEndPos, mSpeed, nullptr);
}

BlockGoBackMapCommand::BlockGoBackMapCommand(engine::Ref<Block> block, float speed,
                                             std::function<void()> callBack)
    : ICommand(std::move(block)), mSpeed(speed), mICommandCallBack(std::move(callBack)) {}

void BlockGoBackMapCommand::Execute() {
    if (mBlock) mBlock->ActionGoBackToMap(mSpeed, mICommandCallBack);
}

}  // namespace Proj_Brov3D
