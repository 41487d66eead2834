#pragma once
// The dealing strategies: which type each block shows. Types are dealt in whole groups of three,
// batch by batch, always to blocks whose lower neighbours are typed already, so the deal builds
// the stack from the bottom up and the reverse of the deal is always a legal order of picks.
//
//   auto filler = std::make_shared<GameBlockFill_1_1>(levelId);
//   filler->SetBlocks(grid);
//   filler->FillAllBlock();           // every block typed; DealIsSound() checks the counts
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "games/brov3d/board/BoardGrid.h"
#include "games/brov3d/game/BrovConfigs.h"

namespace Proj_Brov3D {

struct LevelModel;

class IBlockFillStrategy {
public:
    explicit IBlockFillStrategy(int levelId);
    virtual ~IBlockFillStrategy() = default;

    virtual std::vector<engine::Ref<Block>> RefreshBlockFillData();
    virtual bool CheakBlockIsCanFill(const engine::Ref<Block>& block) = 0;
    virtual void ReFillAllBlock() = 0;
    virtual void FillAllBlock() = 0;
    virtual void CheckAndReduceDiff(int failCount) { (void)failCount; }
    virtual void FillSameBlock(const std::vector<engine::Ref<Block>>& keepBlocks) = 0;
    virtual void FillBlockObeySetting(std::vector<int> fillTypes) = 0;
    virtual void FillOnceGroup(std::vector<int> OnceTypes) = 0;
    virtual void FillOneBlock(int type) = 0;
    virtual void GetLevelBlockRandomTypes() = 0;
    virtual void ChangeSkin() {}
    virtual void InitFillConfig();

    void SetBlocks(const BlockGrid& blocks);
    // Each type's count over the blocks still in play (board and tray, matched ones left out) is
    // a multiple of three and no block in play is untyped. Logged when it fails.
    bool DealIsSound() const;
    bool LastDealOk() const { return lastDealOk_; }
    int FillBlockCount() const { return mFillBlockCount; }
    const std::vector<int>& LevelBlockTypes() const { return mLevelBlockTypes; }
    const std::vector<int>& AllBlockGroupTypes() const { return mAllBlockGroupTypes; }

    BlockGrid mBlocks;
    bool gridSet = false;
    int mMapDepth = 0;
    int mMapWidth = 0;
    int mMapHeight = 0;
    int mLevelId = -1;
    std::vector<int> mFillTypes;
    int mDifId = 0;
    const LevelItemTypeAConfig* mLevelConfig = nullptr;
    std::shared_ptr<LevelModel> mLevelModel;
    const LevelDifficultyConfig* mDiffConfig = nullptr;
    std::vector<engine::Ref<Block>> mCanFillBlocks;
    int minTypeValue = -1;
    int maxTypeValue = -1;
    int mBlockGroupNum = 0;
    int mLevelTypeNum = 0;
    std::vector<int> mLevelBlockTypes;
    std::vector<int> mAllBlockGroupTypes;
    int mFillBlockCount = 3;

protected:
    // The mode's columns: type count and difficulty row.
    void ConfigureFromRow(int typeNum, int difficultyId);
    void DrawLevelTypes();
    void DealInBatches(std::vector<int> fillTypes);
    void DealGroup(std::vector<int> onceTypes);
    void DealOne(int type);
    std::pair<std::vector<int>, std::vector<int>> CollectRemainTypesImpl(
        const std::vector<engine::Ref<Block>>& keepBlocks, bool& grouped);
    void FillSameBlockImpl(const std::vector<engine::Ref<Block>>& keepBlocks);
    // Gives every untyped block in play a type so that each type's count is whole groups again.
    void DealRemainderSoundly();
    void FinishDeal();
    void RestoreKeepingTypes();
    template <class F>
    void ForEachBlock(F f) const {
        for (const auto& layer : mBlocks)
            for (const auto& column : layer)
                for (const auto& block : column)
                    if (block) f(block);
    }
    bool lastDealOk_ = true;
};

class GameBlockFill_1_1 : public IBlockFillStrategy {
public:
    explicit GameBlockFill_1_1(int levelId);
    bool CheakBlockIsCanFill(const engine::Ref<Block>& block) override;
    void ReFillAllBlock() override;
    void FillAllBlock() override;
    void CheckAndReduceDiff(int failCount) override;
    void FillSameBlock(const std::vector<engine::Ref<Block>>& keepBlocks) override;
    void FillBlockObeySetting(std::vector<int> fillTypes) override { DealInBatches(std::move(fillTypes)); }
    void FillOnceGroup(std::vector<int> OnceTypes) override { DealGroup(std::move(OnceTypes)); }
    void FillOneBlock(int type) override { DealOne(type); }
    void GetLevelBlockRandomTypes() override { DrawLevelTypes(); }
    void ChangeSkin() override;
    void InitFillConfig() override;
    std::pair<std::vector<int>, std::vector<int>> CollectRemainTypes(
        const std::vector<engine::Ref<Block>>& keepBlocks);
};

// Quick mode: its own columns, no easing, no level-1 triple; restarts and refreshes keep types.
class GameBlockFill_QuickMode : public IBlockFillStrategy {
public:
    explicit GameBlockFill_QuickMode(int levelId);
    bool CheakBlockIsCanFill(const engine::Ref<Block>& block) override;
    void ReFillAllBlock() override { RestoreKeepingTypes(); }
    void FillAllBlock() override;
    void FillSameBlock(const std::vector<engine::Ref<Block>>&) override {}
    void FillBlockObeySetting(std::vector<int> fillTypes) override { DealInBatches(std::move(fillTypes)); }
    void FillOnceGroup(std::vector<int> OnceTypes) override { DealGroup(std::move(OnceTypes)); }
    void FillOneBlock(int type) override { DealOne(type); }
    void GetLevelBlockRandomTypes() override { DrawLevelTypes(); }
    void InitFillConfig() override;
};

// Battle mode: like quick mode, but a refresh re-deals as in the classic mode.
class GameBlockFill_BattleMode : public IBlockFillStrategy {
public:
    explicit GameBlockFill_BattleMode(int levelId);
    bool CheakBlockIsCanFill(const engine::Ref<Block>& block) override;
    void ReFillAllBlock() override { RestoreKeepingTypes(); }
    void FillAllBlock() override;
    void FillSameBlock(const std::vector<engine::Ref<Block>>& keepBlocks) override {
        FillSameBlockImpl(keepBlocks);
    }
    void FillBlockObeySetting(std::vector<int> fillTypes) override { DealInBatches(std::move(fillTypes)); }
    void FillOnceGroup(std::vector<int> OnceTypes) override { DealGroup(std::move(OnceTypes)); }
    void FillOneBlock(int type) override { DealOne(type); }
    void GetLevelBlockRandomTypes() override { DrawLevelTypes(); }
    void InitFillConfig() override;
    std::pair<std::vector<int>, std::vector<int>> CollectRemainTypes(
        const std::vector<engine::Ref<Block>>& keepBlocks);
};

// The one strategy of a board: quick mode, else battle mode, else classic.
std::shared_ptr<IBlockFillStrategy> MakeBlockFillStrategy(int levelId);

}  // namespace Proj_Brov3D
