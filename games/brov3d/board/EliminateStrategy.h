#pragma once
// The tray rule: where a picked block goes, when three of a type make a match, and how the tray
// closes up once a match has been booked. It never animates itself: it queues commands.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "games/brov3d/board/BlockCommands.h"
#include "games/brov3d/board/TrayBox.h"

namespace Proj_Brov3D {

class Block;
class Brov3D_GameUI;

class EliminateStrategy {
public:
    explicit EliminateStrategy(TrayPtr tray) : tray_(std::move(tray)) {}
    virtual ~EliminateStrategy() = default;
    virtual bool FindAndFillBlock(const engine::Ref<Block>& block) = 0;
    virtual void MoveOverAndEliminateBlock(const BlockList& blocks) = 0;
    virtual void EliminateOver() = 0;
    std::shared_ptr<Brov3D_GameUI> GameUI();
    std::vector<engine::Ref<Block>>& BoxBlocks() { return tray_->blocks; }
    std::vector<int>& BoxNums() { return tray_->nums; }

protected:
    TrayPtr tray_;
};

class EliminateStrategy1_1 : public EliminateStrategy {
public:
    EliminateStrategy1_1(TrayPtr tray, std::shared_ptr<BlockInvoker> invoker)
        : EliminateStrategy(std::move(tray)), mBlockInvoker(std::move(invoker)) {}
    bool FindAndFillBlock(const engine::Ref<Block>& block) override;
    void MoveOverAndEliminateBlock(const BlockList& blocks) override;
    void EliminateOver() override;
    void UndoBlock(const engine::Ref<Block>& block, std::function<void()> callBack);
    void AbdicateBlock(int startIndex);
    void TryMergeAfterEliminate(int index, int dis);
    std::shared_ptr<BlockInvoker> Invoker() const { return mBlockInvoker; }

private:
    engine::Vector3 SlotPos(int index);
    std::shared_ptr<BlockInvoker> mBlockInvoker;
};

}  // namespace Proj_Brov3D
