/*
 * Books picked blocks into the tray and queues the commands that show the result. FindAndFillBlock
 * updates the slot types and slot blocks at once, marks a completed match with -1 and queues the
 * waiting and flying commands. MoveOverAndEliminateBlock later frees the marked slots and compacts
 * the tray, and EliminateOver queues the moves that bring the blocks to their new slots. The two
 * tray lists run in parallel, so a change to one must reach the other at the same index.
 */
#include "games/brov3d/board/EliminateStrategy.h"

#include <algorithm>

#include "framework/kernel/log/CLog.h"
#include "games/brov3d/board/ArrExtesion.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/GameSettingMgr.h"

namespace Proj_Brov3D {

using engine::Color;
using GameFrame::CLog;

std::shared_ptr<Brov3D_GameUI> EliminateStrategy::GameUI() {
    return Brov3D_GameUI::Find();
}

// Without a game UI the slots are spaced 90 units apart, so slot 3 sits at x 270.
engine::Vector3 EliminateStrategy1_1::SlotPos(int index) {
    auto ui = GameUI();
    return ui ? ui->GetBlockItemUIPos(index) : engine::Vector3(static_cast<float>(index) * 90.0f, 0, 0);
}

// Returns true when this block completes a match. Equal types stay side by side: if the tray
// starts 3, 3, 5 and a 3 arrives, the last 3 is at index 1, the insertion makes it 3, 3, 3, 5, and
// with three needed the booking turns that into -1, -1, -1, 5.
bool EliminateStrategy1_1::FindAndFillBlock(const engine::Ref<Block>& block) {
    auto& nums = tray_->nums;
    auto& blocks = tray_->blocks;
    const int eliminateNum = GameSettingMgr::I().EliminateNum();
    const int t = block->TypeIndex;
    int i = -1;
    // A type of 0 or less skips the search and takes an empty slot. Searching from the right finds
    // the end of the group, where the new block must go.
    if (t > 0) {
        for (int k = tray_->Size() - 1; k >= 0; --k) {
            if (nums[static_cast<size_t>(k)] == t) {
                i = k;
                break;
            }
        }
    }
    bool result = false;
    int index = 0;
    if (i == -1) {
        auto it = std::find(nums.begin(), nums.end(), GameSettingMgr::I().DefaultType);
        if (it == nums.end()) {
            CLog::LogByColor(Color::yellow(), "未找到空块位置", t);
            tray_->Grow();
            index = tray_->Size() - 1;
        } else {
            index = static_cast<int>(it - nums.begin());
        }
        nums[static_cast<size_t>(index)] = t;
        blocks[static_cast<size_t>(index)] = block;
        CLog::LogByColor(Color::green(), "找到空块填充位置：", index);
    } else {
        CLog::LogByColor(Color::green(), "找到同色块填充位置：", i + 1);
        // Room first: an insertion never drops the last entry.
        if (nums.back() != 0 || i + 1 >= tray_->Size()) tray_->Grow();
        CLog::Log("数组插入前:", ArrExtesion::ShowArr(nums));
        ArrExtesion::Insert(tray_->nums, i + 1, t);
        ArrExtesion::Insert(tray_->blocks, i + 1, block);
        CLog::Log("数组插入后:", ArrExtesion::ShowArr(nums));
        // The insertion pushed the entry from i + 1 to i + 2, so blocks from there on may no
        // longer stand at their slots.
        if (i + 2 < tray_->Size() && nums[static_cast<size_t>(i + 2)] > GameSettingMgr::I().DefaultType) {
            CLog::Log("当前块为插队块");
            AbdicateBlock(i + 2);
        }
        int count = static_cast<int>(std::count(nums.begin(), nums.end(), t));
        index = i + 1;
        if (count >= eliminateNum) {
            BlockList triple;
            // Counting back from the new block relies on equal types being adjacent. The -1 keeps
            // the slot occupied but out of later type searches until MoveOverAndEliminateBlock
            // frees it.
            for (int j = 0; j < eliminateNum; ++j) {
                int slot = i + 1 - j;
                nums[static_cast<size_t>(slot)] = -1;
                blocks[static_cast<size_t>(slot)]->SetIsEliminate(true);
                triple.push_back(blocks[static_cast<size_t>(slot)]);
            }
            mBlockInvoker->AddCommand(std::make_shared<BlockWaitEliminateCommand>(block, triple));
            CLog::Log("数组消除后:", ArrExtesion::ShowArr(nums));
            result = true;
        }
    }
    mBlockInvoker->AddCommand(std::make_shared<BlockMoveToBottomCommand>(
        block, SlotPos(index), index, nullptr, GameSettingMgr::I().FlySpeed()));
    return result;
}

void EliminateStrategy1_1::AbdicateBlock(int startIndex) {
    CLog::LogByColor(Color::green(), "消除完毕：", ArrExtesion::ShowArr(tray_->nums));
    for (int k = std::max(0, startIndex); k < tray_->Size(); ++k) {
        const auto& b = tray_->blocks[static_cast<size_t>(k)];
        if (!b) continue;
        engine::Vector3 p = SlotPos(k);
        // Blocks less than one unit from their slot get no merge command.
        if (engine::Vector3::Distance(p, b->transform()->localPosition()) >= 1.0f) {
            mBlockInvoker->AddCommand(
                std::make_shared<BlockMergeCommand>(b, k, p, GameSettingMgr::I().MergeTime()));
        }
    }
}

void EliminateStrategy1_1::MoveOverAndEliminateBlock(const BlockList& blocks) {
    mBlockInvoker->AddCommand(std::make_shared<BlockEliminateCommand>(blocks));
    CLog::LogByColor(Color::yellow(), "底部类型重置前：", ArrExtesion::ShowArr(tray_->nums));
    int a = -999;
    for (int k = 0; k < tray_->Size(); ++k) {
        auto& slot = tray_->blocks[static_cast<size_t>(k)];
        // Both tests matter: another booked match may also hold -1, but its blocks are not in this
        // list.
        if (tray_->nums[static_cast<size_t>(k)] == -1 &&
            std::find(blocks.begin(), blocks.end(), slot) != blocks.end()) {
            slot = nullptr;
            tray_->nums[static_cast<size_t>(k)] = 0;
            CLog::Log("彻底消除一个块,index:", k);
            a = k;
        }
    }
    CLog::LogByColor(Color::yellow(), "消除回调数据处理前：", ArrExtesion::ShowArr(tray_->nums), ",,", a);
    // The value -999 means that no slot was freed, and the tray then stays as it is.
    if (a != -999) TryMergeAfterEliminate(a + 1, GameSettingMgr::I().EliminateNum());
    CLog::LogByColor(Color::yellow(), "消除回调数据处理后：", ArrExtesion::ShowArr(tray_->nums));
}

void EliminateStrategy1_1::TryMergeAfterEliminate(int index, int dis) {
    // With the freed slots right before index this moves every later entry dis slots left; a
    // compaction gives the same result and also closes holes a booking out of order would leave.
    (void)index;
    (void)dis;
    tray_->Compact();
}

void EliminateStrategy1_1::EliminateOver() {
    AbdicateBlock(0);
}

void EliminateStrategy1_1::UndoBlock(const engine::Ref<Block>& block, std::function<void()> callBack) {
    mBlockInvoker->AddCommand(
        std::make_shared<BlockGoBackMapCommand>(block, GameSettingMgr::I().UndoSpeed(), std::move(callBack)));
}

}  // namespace Proj_Brov3D
