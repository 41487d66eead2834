/*
 * Decides which type each board block gets, for the three game modes. A strategy loads its level
 * row on construction, draws the level's types, spreads the groups over them and deals them in
 * batches onto blocks whose lower neighbours already have a type. The shared base draws, deals,
 * checks and repairs, while the modes differ in the config columns they read and in the opening
 * deal. A TypeIndex of DefaultType marks a block as untyped, SetBlocks must come before
 * FillAllBlock, and FinishDeal checks the result of a fill.
 */
#include <algorithm>
#include <numeric>
#include <set>

#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "games/brov3d/board/ArrExtesion.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/BlockItem.h"
#include "games/brov3d/board/GameModes.h"
#include "games/brov3d/board/GameSettingMgr.h"
#include "games/brov3d/board/IBlockFillStrategy.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/game/ConfigHelper.h"
#include "games/brov3d/game/PlayerDataCtr.h"

namespace Proj_Brov3D {

using engine::Color;
using GameFrame::CLog;
using GameFrame::RandomHelper;

namespace {

int Eliminate() {
    return GameSettingMgr::I().EliminateNum();
}
int DefaultType() {
    return GameSettingMgr::I().DefaultType;
}

// Removes the entry it returns, so repeated calls draw without replacement. The list must not be
// empty, or the upper bound would be -1.
template <class T>
T TakeRandom(std::vector<T>& list) {
    size_t index = static_cast<size_t>(RandomHelper::Random(0, static_cast<int>(list.size()) - 1));
    T value = list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return value;
}

void RemoveFirst(std::vector<int>& list, int value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

}  // namespace

IBlockFillStrategy::IBlockFillStrategy(int levelId) {
    mLevelId = levelId;
}

// The board layout is looked up by the config's modelID, not by the level id. LevelInfo must be
// loaded before; without a match mLevelModel isn't set here, and ConfigureFromRow then has no
// blocks to count.
void IBlockFillStrategy::InitFillConfig() {
    mLevelConfig = ConfigHelper::GetDefaultLevelConfig(mLevelId);
    CLog::LogByColor(Color::yellow(), "关卡id：", mLevelId,
                     " ,模型:", mLevelConfig ? mLevelConfig->modelID : -1);
    auto& mgr = LevelMgr::I();
    if (!mgr.LevelInfo) {
        CLog::LogByColor(Color::yellow(), "数据未加载");
        return;
    }
    for (const auto& model : *mgr.LevelInfo) {
        if (!model) {
            CLog::LogByColor(Color::yellow(), "null");
            continue;
        }
        if (mLevelConfig && model->levelId == mLevelConfig->modelID) {
            mLevelModel = model;
            break;
        }
    }
}

// Works out the numbers for a deal from one mode's config columns. With 90 blocks in the layout
// and groups of 3 there are 30 groups to hand out. typeNum is fitted to what the current skin
// offers: with 8 types available, 12 becomes 8 and 0 becomes 1.
void IBlockFillStrategy::ConfigureFromRow(int typeNum, int difficultyId) {
    mDifId = difficultyId;
    mDiffConfig = ConfigHelper::GetLevelDifficultyConfig(mDifId);
    const int blocks = mLevelModel ? static_cast<int>(mLevelModel->blockModels.size()) : 0;
    mBlockGroupNum = blocks / Eliminate();
    minTypeValue = 1;
    const SkinConfig* skin = ConfigHelper::GetSkinConfig(PlayerDataCtr::I().NowSkin());
    maxTypeValue = skin ? skin->TypeNum : 0;
    // No more types than can be drawn (a larger count would never finish the draw), at least one.
    int available = std::max(0, maxTypeValue - minTypeValue + 1);
    if (ConfigHelper::IsSecondaryFixed(PlayerDataCtr::I().NowSkin())) {
        std::set<int> distinct;
        if (const SkinArrConfig* sets =
                ConfigHelper::GetSecondaryFixedSkinArr(PlayerDataCtr::I().NowSkin())) {
            // A type listed in several sets counts once: {1, 2, 3} and {3, 4} offer 4 types.
            for (const auto& set : sets->SkinArr) distinct.insert(set.begin(), set.end());
        }
        available = static_cast<int>(distinct.size());
    }
    mLevelTypeNum = typeNum;
    if (mLevelTypeNum > available || mLevelTypeNum < 1) {
        CLog::Error("关卡类型数超出可用类型,已修正:", typeNum, available);
        mLevelTypeNum = std::clamp(mLevelTypeNum, 1, std::max(1, available));
    }
    // A batch below one group would divide by zero.
    mFillBlockCount = mDiffConfig ? mDiffConfig->FillGroupNum : Eliminate();
    if (mFillBlockCount < Eliminate()) mFillBlockCount = Eliminate();
    GetLevelBlockRandomTypes();
}

// The grid is indexed by depth, width and height, and the sizes are read from its first entries,
// so the layers are expected to be equally large.
void IBlockFillStrategy::SetBlocks(const BlockGrid& blocks) {
    mBlocks = blocks;
    gridSet = true;
    mMapDepth = static_cast<int>(blocks.size());
    mMapWidth = mMapDepth > 0 ? static_cast<int>(blocks[0].size()) : 0;
    mMapHeight = mMapWidth > 0 ? static_cast<int>(blocks[0][0].size()) : 0;
}

// Fillable means untyped and accepted by the mode's own test. The result changes with each placed
// type, so a list from an earlier call goes stale.
std::vector<engine::Ref<Block>> IBlockFillStrategy::RefreshBlockFillData() {
    std::vector<engine::Ref<Block>> out;
    ForEachBlock([&](const engine::Ref<Block>& b) {
        if (b->TypeIndex == DefaultType() && CheakBlockIsCanFill(b)) out.push_back(b);
    });
    if (out.empty()) CLog::Log("RefreshBlockFillData => 当前查找的可填充块数为:0");
    CLog::LogByColor(Color::green(), "RefreshBlockFillData => 当前查找的可填充块数为:", out.size());
    return out;
}

// Draws up to mLevelTypeNum distinct types, then lists one entry per group in mAllBlockGroupTypes.
// A skin with fixed sets draws from each set in turn; otherwise the draw runs over minTypeValue to
// maxTypeValue.
void IBlockFillStrategy::DrawLevelTypes() {
    mLevelBlockTypes.clear();
    mAllBlockGroupTypes.clear();
    if (mLevelTypeNum < 1) return;
    const int q = mBlockGroupNum / mLevelTypeNum;
    const int r = mBlockGroupNum % mLevelTypeNum;
    CLog::Log("关卡组数:", mBlockGroupNum, ",关卡类型个数:", mLevelTypeNum);
    const int skinId = PlayerDataCtr::I().NowSkin();
    const SkinArrConfig* fixed =
        ConfigHelper::IsSecondaryFixed(skinId) ? ConfigHelper::GetSecondaryFixedSkinArr(skinId) : nullptr;
    if (fixed) {
        // A copy, since the draw erases entries and the config must keep its sets.
        std::vector<std::vector<int>> sets = fixed->SkinArr;
        size_t c = 0;
        for (int n = 0; n < mLevelTypeNum && !sets.empty(); ++n) {
            size_t tries = 0;
            // Skip emptied sets and types already drawn; give up when nothing is left anywhere.
            while (tries < sets.size()) {
                // With sets {1, 2} and {2, 3}, drawing 2 from the first removes it from the second
                // too, which then gives 3; the turn goes back to the first, which gives 1.
                auto& set = sets[c % sets.size()];
                set.erase(std::remove_if(set.begin(), set.end(),
                                         [&](int t) {
                                             return std::find(mLevelBlockTypes.begin(),
                                                              mLevelBlockTypes.end(),
                                                              t) != mLevelBlockTypes.end();
                                         }),
                          set.end());
                if (!set.empty()) break;
                c = (c + 1) % sets.size();
                ++tries;
            }
            if (tries >= sets.size()) break;
            int t = TakeRandom(sets[c % sets.size()]);
            mLevelBlockTypes.push_back(t);
            c = (c + 1) % sets.size();
        }
    } else {
        std::vector<int> pool(static_cast<size_t>(std::max(0, maxTypeValue - minTypeValue + 1)));
        std::iota(pool.begin(), pool.end(), minTypeValue);
        for (int n = 0; n < mLevelTypeNum && !pool.empty(); ++n) {
            // One uniform draw among the types not drawn yet: the redraw loop, without the loop.
            mLevelBlockTypes.push_back(TakeRandom(pool));
        }
    }
    if (mLevelBlockTypes.empty()) {
        CLog::Error("关卡没有可用类型");
        return;
    }
    // Shares are worked out from the types really drawn, which can be fewer than asked for. Ten
    // groups over 4 types give 2 each, and the first 2 types get one more: 3, 3, 2, 2.
    const int drawn = static_cast<int>(mLevelBlockTypes.size());
    const int qd = mBlockGroupNum / drawn;
    const int rd = mBlockGroupNum % drawn;
    (void)q;
    (void)r;
    for (int t : mLevelBlockTypes) {
        for (int k = 0; k < qd; ++k) mAllBlockGroupTypes.push_back(t);
    }
    for (int i = 0; i < rd; ++i) mAllBlockGroupTypes.push_back(mLevelBlockTypes[static_cast<size_t>(i)]);
    CLog::LogByColor(Color::yellow(), "当前关卡类型个数:", ListExtesion::ShowList(mLevelBlockTypes),
                     " || 当前关卡总组数:", ListExtesion::ShowList(mAllBlockGroupTypes));
}

// An entry of fillTypes stands for a whole group. With mFillBlockCount 9 and groups of 3, g is 3:
// ten entries make three batches of 9 blocks and a last one of 3. The blocks of a group stay in
// one batch, so a smaller batch keeps equal types closer together in the deal.
void IBlockFillStrategy::DealInBatches(std::vector<int> fillTypes) {
    const int g = std::max(1, mFillBlockCount / Eliminate());
    const int n = static_cast<int>(fillTypes.size()) / g;
    for (int b = 0; b < n; ++b) {
        std::vector<int> batch;
        for (int k = 0; k < g && !fillTypes.empty(); ++k) {
            int t = TakeRandom(fillTypes);
            for (int e = 0; e < Eliminate(); ++e) batch.push_back(t);
        }
        FillOnceGroup(batch);
    }
    if (!fillTypes.empty()) {
        std::vector<int> batch;
        for (int t : fillTypes) {
            for (int e = 0; e < Eliminate(); ++e) batch.push_back(t);
        }
        fillTypes.clear();
        FillOnceGroup(batch);
    }
}

void IBlockFillStrategy::DealGroup(std::vector<int> onceTypes) {
    while (!onceTypes.empty()) FillOneBlock(TakeRandom(onceTypes));
}

void IBlockFillStrategy::DealOne(int type) {
    // Rebuilt for every block, because the type placed last may have opened a block above it for
    // filling.
    mCanFillBlocks = RefreshBlockFillData();
    if (mCanFillBlocks.empty()) {
        CLog::Error("没有可填充的块,类型未发出:", type);
        return;
    }
    auto block = mCanFillBlocks[static_cast<size_t>(
        RandomHelper::Random(0, static_cast<int>(mCanFillBlocks.size()) - 1))];
    block->SetBlockType(type);
}

// Takes the types off the blocks on the board and sorts them into partners, which complete the
// types in keepBlocks, and full groups. With 5, 5, 7 kept, the partners are 5, 7, 7; six leftover
// blocks of type 4 become two group entries. The board is left untyped, so a new deal has to
// follow.
std::pair<std::vector<int>, std::vector<int>> IBlockFillStrategy::CollectRemainTypesImpl(
    const std::vector<engine::Ref<Block>>& keepBlocks, bool& grouped) {
    std::vector<int> remain;
    ForEachBlock([&](const engine::Ref<Block>& b) {
        if (b->IsClicked || b->IsEliminate()) return;
        remain.push_back(b->TypeIndex);
        b->TypeIndex = DefaultType();
    });
    std::sort(remain.begin(), remain.end());
    std::vector<std::pair<int, int>> keepCounts;
    for (const auto& b : keepBlocks) {
        if (!b) continue;
        auto it = std::find_if(keepCounts.begin(), keepCounts.end(),
                               [&](auto& p) { return p.first == b->TypeIndex; });
        if (it == keepCounts.end()) {
            keepCounts.push_back({b->TypeIndex, 1});
        } else {
            ++it->second;
        }
    }
    std::vector<int> partners;
    for (const auto& [type, count] : keepCounts) {
        for (int k = count % Eliminate() == 0 ? 0 : Eliminate() - count % Eliminate(); k > 0; --k) {
            RemoveFirst(remain, type);
            partners.push_back(type);
        }
    }
    if (remain.size() % 3 != 0) {
        std::string tray;
        for (const auto& b : keepBlocks) tray += (b ? std::to_string(b->TypeIndex) : "0") + " ";
        CLog::LogByColor(Color::white(), "当前消除区块为:", tray,
                         ",互补块为:", ListExtesion::ShowList(partners),
                         ",遗留块为:", ListExtesion::ShowList(remain));
    }
    grouped = true;
    std::vector<int> groups;
    while (!remain.empty()) {
        int t = remain.front();
        int k = static_cast<int>(std::count(remain.begin(), remain.end(), t));
        // A type that doesn't divide into groups ends the loop, and groups then holds just the
        // types handled before it.
        if (k % Eliminate() != 0) {
            CLog::LogByColor(Color::yellow(), "CollectRemainTypes => 整理的块数据二次整理时存在问题:",
                             ListExtesion::ShowList(remain), k);
            grouped = false;
            break;
        }
        remain.erase(std::remove(remain.begin(), remain.end(), t), remain.end());
        for (int g = 0; g < k / Eliminate(); ++g) groups.push_back(t);
    }
    CLog::LogByColor(Color::green(), "整理完成,遗留块二次整理后数据:", ListExtesion::ShowList(groups),
                     ",消除区互补块数据", ListExtesion::ShowList(partners));
    return {groups, partners};
}

// Dealing goes bottom up, so the partners, dealt last, tend to lie near the top, where they can
// complete the kept types early. If the grouping failed, nothing is dealt here, the board stays
// untyped and FinishDeal turns to DealRemainderSoundly.
void IBlockFillStrategy::FillSameBlockImpl(const std::vector<engine::Ref<Block>>& keepBlocks) {
    bool grouped = true;
    auto [groups, partners] = CollectRemainTypesImpl(keepBlocks, grouped);
    if (grouped) {
        FillBlockObeySetting(groups);
        FillOnceGroup(partners);
    }
    FinishDeal();
}

// The fallback deal, without a random choice: types in the tray are completed first, then whole
// groups follow in turn over the level's types. With 5, 5, 7 in the tray and 9 blocks on the
// board, deal starts with 5, 7, 7, and the other 6 blocks take two groups.
void IBlockFillStrategy::DealRemainderSoundly() {
    // The whole board is dealt again around the blocks in the tray.
    ForEachBlock([&](const engine::Ref<Block>& b) {
        if (b->OnBoard()) b->TypeIndex = DefaultType();
    });
    // Counts of every type still in play, untyped blocks apart.
    std::map<int, int> counts;
    int untyped = 0;
    ForEachBlock([&](const engine::Ref<Block>& b) {
        if (b->IsEliminate()) return;
        if (b->TypeIndex == DefaultType()) {
            ++untyped;
        } else {
            ++counts[b->TypeIndex];
        }
    });
    std::vector<int> deal;
    for (const auto& [type, count] : counts) {
        for (int k = (Eliminate() - count % Eliminate()) % Eliminate(); k > 0 && untyped > 0;
             --k, --untyped) {
            deal.push_back(type);
        }
    }
    std::vector<int> types = mLevelBlockTypes;
    if (types.empty()) {
        for (const auto& [type, count] : counts) types.push_back(type);
    }
    if (types.empty()) types.push_back(std::max(1, minTypeValue));
    for (size_t i = 0; untyped >= Eliminate(); ++i, untyped -= Eliminate()) {
        for (int e = 0; e < Eliminate(); ++e) deal.push_back(types[i % types.size()]);
    }
    // Placed bottom up like any deal, so the board stays winnable.
    while (!deal.empty()) {
        auto fillable = RefreshBlockFillData();
        if (fillable.empty()) break;
        // deal is used from the back, so the tray partners at its front are placed last and tend
        // to end up high on the board.
        fillable.front()->SetBlockType(deal.back());
        deal.pop_back();
    }
}

// Meant to close a fill. A failed check gets one repair and one more check, and lastDealOk_ keeps
// the final answer.
void IBlockFillStrategy::FinishDeal() {
    if (!DealIsSound()) {
        CLog::Error("发牌检查失败,重新整理剩余类型");
        DealRemainderSoundly();
        lastDealOk_ = DealIsSound();
        return;
    }
    lastDealOk_ = true;
}

// Tray blocks count and eliminated ones don't. With groups of 3, a type with two blocks in the
// tray and one on the board is sound, and one with four in all isn't. An empty board passes.
bool IBlockFillStrategy::DealIsSound() const {
    std::map<int, int> counts;
    bool untyped = false;
    ForEachBlock([&](const engine::Ref<Block>& b) {
        if (b->IsEliminate()) return;
        if (b->TypeIndex == DefaultType()) untyped = true;
        ++counts[b->TypeIndex];
    });
    bool sound = !untyped;
    for (const auto& [type, count] : counts) {
        if (count % Eliminate() != 0) sound = false;
    }
    if (!sound) CLog::Error("发牌检查: 类型数不是3的倍数或有未发类型的块");
    return sound;
}

void IBlockFillStrategy::RestoreKeepingTypes() {
    ForEachBlock([&](const engine::Ref<Block>& b) {
        // Saved first, because ResetBlockState sets TypeIndex back to DefaultType.
        int type = b->TypeIndex;
        b->ResetBlockState();
        b->SetBlockType(type);
    });
}

GameBlockFill_1_1::GameBlockFill_1_1(int levelId) : IBlockFillStrategy(levelId) {
    // Called from this constructor because a call made in the base constructor would not reach
    // this class's version.
    InitFillConfig();
}

// Without a level row the deal falls back to one type and difficulty 0.
void GameBlockFill_1_1::InitFillConfig() {
    IBlockFillStrategy::InitFillConfig();
    ConfigureFromRow(mLevelConfig ? mLevelConfig->SkinTypeNum : 1,
                     mLevelConfig ? mLevelConfig->DifficultyId : 0);
}

// A block waits until the blocks it covers have types, which makes the deal run from the bottom
// up. One with nothing below it is fillable at once.
bool GameBlockFill_1_1::CheakBlockIsCanFill(const engine::Ref<Block>& block) {
    for (const auto& below : block->ChainBlock) {
        if (below && below->TypeIndex == DefaultType()) return false;
    }
    return true;
}

void GameBlockFill_1_1::FillAllBlock() {
    if (!gridSet) {
        CLog::LogByColor(Color::yellow(), "FillAllBlock => 关卡块填充时未设置填充块数据", mLevelId);
        return;
    }
    std::vector<int> working = mAllBlockGroupTypes;
    // On level 1 the top layer gets one ready group: with groups of 3, columns 2 to 4 at height
    // index 1. These blocks then have a type, so the normal deal passes over them, and their group
    // leaves the working copy to keep the counts right.
    if (mLevelId == 1 && !working.empty() && mMapDepth > 0) {
        std::vector<engine::Ref<Block>> cells;
        const auto& top = mBlocks[static_cast<size_t>(mMapDepth - 1)];
        for (int c = 2; c <= 1 + Eliminate(); ++c) {
            if (c < mMapWidth && mMapHeight > 1 && top[static_cast<size_t>(c)][1])
                cells.push_back(top[static_cast<size_t>(c)][1]);
        }
        if (static_cast<int>(cells.size()) == Eliminate()) {
            int t = TakeRandom(working);
            for (auto& b : cells) b->SetBlockType(t);
        } else {
            CLog::Error("第一关引导格缺少方块,不发固定三连");
        }
    }
    FillBlockObeySetting(working);
    FinishDeal();
}

// Starts from the configured FillGroupNum, so repeated calls don't add up. With FillGroupNum 9 and
// SubDifId 3 the batch becomes 6 once failCount reaches FailNumSubDif; the floor is one group.
void GameBlockFill_1_1::CheckAndReduceDiff(int failCount) {
    if (!mDiffConfig) return;
    if (failCount >= mDiffConfig->FailNumSubDif) {
        mFillBlockCount = std::max(Eliminate(), mDiffConfig->FillGroupNum - mDiffConfig->SubDifId);
    }
}

void GameBlockFill_1_1::ReFillAllBlock() {
    GetLevelBlockRandomTypes();
    // Has to come before the fill, as only blocks back at DefaultType can be filled.
    ForEachBlock([](const engine::Ref<Block>& b) { b->ResetBlockState(); });
    FillAllBlock();
}

void GameBlockFill_1_1::FillSameBlock(const std::vector<engine::Ref<Block>>& keepBlocks) {
    FillSameBlockImpl(keepBlocks);
}

std::pair<std::vector<int>, std::vector<int>> GameBlockFill_1_1::CollectRemainTypes(
    const std::vector<engine::Ref<Block>>& keepBlocks) {
    bool grouped = true;
    return CollectRemainTypesImpl(keepBlocks, grouped);
}

void GameBlockFill_1_1::ChangeSkin() {
    const SkinConfig* skin = ConfigHelper::GetSkinConfig(PlayerDataCtr::I().NowSkin());
    maxTypeValue = skin ? skin->TypeNum : maxTypeValue;
    // Copied before the redraw replaces the list, so each item gets both the old and the new
    // types.
    std::vector<int> old = mLevelBlockTypes;
    GetLevelBlockRandomTypes();
    ForEachBlock([&](const engine::Ref<Block>& b) {
        if (b->ItemScr) b->ItemScr->ChangeSkin(old, mLevelBlockTypes);
    });
}

GameBlockFill_QuickMode::GameBlockFill_QuickMode(int levelId) : IBlockFillStrategy(levelId) {
    InitFillConfig();
}

void GameBlockFill_QuickMode::InitFillConfig() {
    IBlockFillStrategy::InitFillConfig();
    ConfigureFromRow(mLevelConfig ? mLevelConfig->QuickModeTypeNum : 1,
                     mLevelConfig ? mLevelConfig->QuickModeDiffId : 0);
}

bool GameBlockFill_QuickMode::CheakBlockIsCanFill(const engine::Ref<Block>& block) {
    for (const auto& below : block->ChainBlock) {
        if (below && below->TypeIndex == DefaultType()) return false;
    }
    return true;
}

// No ready group on level 1 here; all groups go through the normal deal.
void GameBlockFill_QuickMode::FillAllBlock() {
    if (!gridSet) {
        CLog::LogByColor(Color::yellow(), "FillAllBlock => 关卡块填充时未设置填充块数据", mLevelId);
        return;
    }
    FillBlockObeySetting(mAllBlockGroupTypes);
    FinishDeal();
}

GameBlockFill_BattleMode::GameBlockFill_BattleMode(int levelId) : IBlockFillStrategy(levelId) {
    InitFillConfig();
}

void GameBlockFill_BattleMode::InitFillConfig() {
    IBlockFillStrategy::InitFillConfig();
    ConfigureFromRow(mLevelConfig ? mLevelConfig->BattleModeTypeNum : 1,
                     mLevelConfig ? mLevelConfig->BattleModeDiffId : 0);
}

bool GameBlockFill_BattleMode::CheakBlockIsCanFill(const engine::Ref<Block>& block) {
    for (const auto& below : block->ChainBlock) {
        if (below && below->TypeIndex == DefaultType()) return false;
    }
    return true;
}

void GameBlockFill_BattleMode::FillAllBlock() {
    if (!gridSet) {
        CLog::LogByColor(Color::yellow(), "FillAllBlock => 关卡块填充时未设置填充块数据", mLevelId);
        return;
    }
    FillBlockObeySetting(mAllBlockGroupTypes);
    FinishDeal();
}

// Leaves the blocks on the board untyped, so the caller has to deal again.
std::pair<std::vector<int>, std::vector<int>> GameBlockFill_BattleMode::CollectRemainTypes(
    const std::vector<engine::Ref<Block>>& keepBlocks) {
    bool grouped = true;
    return CollectRemainTypesImpl(keepBlocks, grouped);
}

// The mode flags must be set before this call, and quick mode wins if both are on. The strategy
// comes back with its config read and still needs SetBlocks.
std::shared_ptr<IBlockFillStrategy> MakeBlockFillStrategy(int levelId) {
    if (QuickModeMgr::I().IsQuickMode) return std::make_shared<GameBlockFill_QuickMode>(levelId);
    if (GameBattleMgr::I().IsBattleMode) return std::make_shared<GameBlockFill_BattleMode>(levelId);
    return std::make_shared<GameBlockFill_1_1>(levelId);
}

}  // namespace Proj_Brov3D
