/*
 * Carries out the props of a round against the shared tray and the level's blocks. IsCanUseProp
 * has to run before UsePropStart, because for undo and answer it picks the blocks the routine
 * later sends. Each routine waits mWaitTime, then acts: undo, answer and revive hand their blocks
 * on in a message with the finish callback, while refresh changes the level directly and runs the
 * callback itself.
 */
#include "games/brov3d/board/GameProp.h"

#include <algorithm>
#include <map>

#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/GameSettingMgr.h"
#include "games/brov3d/board/GameStateCtr.h"
#include "games/brov3d/board/GlobalEventType.h"
#include "games/brov3d/board/LevelMgr.h"

namespace Proj_Brov3D {

using engine::Color;
using GameFrame::CLog;
using GameFrame::MsgDispatcher;

namespace {

// Removes what it returns from the caller's list, so repeated calls can't pick one entry twice.
// The list must not be empty, since the range would then be 0 to -1; the callers check first.
engine::Ref<Block> TakeAt(std::vector<engine::Ref<Block>>& list) {
    size_t index = static_cast<size_t>(GameFrame::RandomHelper::Random(0, static_cast<int>(list.size()) - 1));
    auto b = list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return b;
}

}  // namespace

// An empty action is refused and the earlier callback, at first the one set by the constructor,
// stays in place.
void IGameProp::SetFinishCallBack(std::function<void()> action) {
    if (!action) {
        CLog::LogByColor(Color::yellow(), "SetFinishCallBack => 设置道具回调方法时为空");
        return;
    }
    mFinishCallBack = std::move(action);
}

engine::Ref<Block> IGameProp::TakeLastLive() {
    for (int k = tray_->Size() - 1; k >= 0; --k) {
        if (tray_->nums[static_cast<size_t>(k)] > 0) {
            auto block = tray_->blocks[static_cast<size_t>(k)];
            tray_->blocks[static_cast<size_t>(k)] = nullptr;
            tray_->nums[static_cast<size_t>(k)] = 0;
            // No gap is left for a later insertion to copy over.
            tray_->Compact();
            return block;
        }
    }
    return nullptr;
}

// Not a plain query: a true result means the block has left the tray, so UsePropStart must follow.
// A second call would take another block and overwrite undoBlock.
bool UnDoProp::IsCanUseProp() {
    undoBlock = TakeLastLive();
    return static_cast<bool>(undoBlock);
}

engine::Routine UnDoProp::UsePropStart() {
    // Held in the routine's own frame, this pointer keeps the prop alive through the wait. The
    // prop must be owned by a shared_ptr, or shared_from_this throws.
    auto self = std::static_pointer_cast<UnDoProp>(shared_from_this());
    co_await engine::WaitForSeconds{self->mWaitTime};
    BlockList list{self->undoBlock};
    MsgDispatcher::SendMessage(GlobalEventType::GameUIAndLogic::UnDoBlocks,
                               {list, self->mFinishCallBack, GameStateCtr::I().RoundId});
}

engine::Routine RefreshProp::UsePropStart() {
    auto self = std::static_pointer_cast<RefreshProp>(shared_from_this());
    co_await engine::WaitForSeconds{self->mWaitTime};
    BlockList keep;
    for (int k = 0; k < self->tray_->Size(); ++k) {
        if (self->tray_->nums[static_cast<size_t>(k)] > GameSettingMgr::I().DefaultType) {
            keep.push_back(self->tray_->blocks[static_cast<size_t>(k)]);
        }
    }
    LevelMgr::I().RefreshLevelBlockData(keep);
    auto done = self->mFinishCallBack;
    if (done) done();
}

bool AnswerProp::IsCanUseProp() {
    mAnswerBlocks.clear();
    mAnswerBlocks = GetAnswerBlocks();
    return !mAnswerBlocks.empty();
}

engine::Routine AnswerProp::UsePropStart() {
    auto self = std::static_pointer_cast<AnswerProp>(shared_from_this());
    co_await engine::WaitForSeconds{self->mWaitTime};
    MsgDispatcher::SendMessage(GlobalEventType::GameUIAndLogic::AnswerBlocks,
                               {self->mAnswerBlocks, self->mFinishCallBack, GameStateCtr::I().RoundId});
}

// Returns the blocks that complete one match, or nothing. With live blocks in the tray it
// completes the type held most often; with none it takes a whole set of the most common type in S.
std::vector<engine::Ref<Block>> AnswerProp::GetAnswerBlocks() {
    std::vector<engine::Ref<Block>> R;
    auto& s = GameSettingMgr::I();
    std::vector<std::pair<int, int>> C;
    for (int k = 0; k < tray_->Size(); ++k) {
        int t = tray_->nums[static_cast<size_t>(k)];
        if (t <= s.DefaultType) continue;
        auto it = std::find_if(C.begin(), C.end(), [&](auto& p) { return p.first == t; });
        if (it == C.end()) {
            C.push_back({t, 1});
        } else {
            ++it->second;
        }
    }
    // Counts types, not blocks. With 7 slots and 3 to match, five types give 7 - 5 + 1 = 3 and
    // pass, while six give 2 and end the search.
    if (s.BoxGridNum() - static_cast<int>(C.size()) + 1 < s.EliminateNum()) {
        CLog::LogByColor(Color::green(), "GetAnswerBlocks => 当前情况无解");
        return R;
    }
    auto [S, N] = LevelMgr::I().GetMapCanOrNotClickBlocks();
    if (!C.empty()) {
        int m = 0;
        int c = 0;
        for (const auto& [type, count] : C) {
            CLog::LogByColor(Color::yellow(), "答案搜集字典: ", type, ":", count);
            // Strictly greater, so on a tie the type found first from the left wins: a tray of 5,
            // 8, 8, 5 picks 5.
            if (count > m) {
                m = count;
                c = type;
            }
        }
        CLog::LogByColor(Color::yellow(), "答案类型: ", c);
        // Two held blocks need one more, one held block needs two. N is searched before S.
        for (int k = 0; k < s.EliminateNum() - m; ++k) {
            if (auto it = N.find(c); it != N.end() && !it->second.empty()) {
                R.push_back(TakeAt(it.value()));
            } else if (auto is = S.find(c); is != S.end() && !is->second.empty()) {
                R.push_back(TakeAt(is.value()));
            } else {
                CLog::LogByColor(Color::yellow(), "GetAnswerBlocks => 当前答案块类型从消除区选出类型为:", c,
                                 "时，找不到可选取的答案块");
            }
        }
        // A triple the board can not complete is no answer.
        if (static_cast<int>(R.size()) + m < s.EliminateNum()) R.clear();
        CLog::LogByColor(Color::green(), "GetAnswerBlocks => 当前答案块类型从消除区选出类型为:", c, R.size());
        return R;
    }
    CLog::LogByColor(Color::green(), "GetAnswerBlocks => 当前场上无块，优先查找可点击块中数量最多的块");
    int d = 0;
    size_t best = 0;
    for (const auto& [type, list] : S) {
        if (list.size() > best) {
            best = list.size();
            d = type;
        }
    }
    std::vector<engine::Ref<Block>> X = best > 0 ? S[d] : std::vector<engine::Ref<Block>>{};
    if (static_cast<int>(X.size()) >= s.EliminateNum()) {
        for (int k = 0; k < s.EliminateNum(); ++k) R.push_back(TakeAt(X));
        return R;
    }
    // Too few in S alone: take them all and fill up from N, so two from S need one from N.
    R = X;
    std::vector<engine::Ref<Block>> Y;
    if (auto it = N.find(d); it != N.end()) {
        Y = it->second;
    } else {
        CLog::LogByColor(Color::yellow(),
                         "GetAnswerBlocks -> 查找场上可点击的块时，可点击和不可点击块都没有了");
    }
    for (int k = static_cast<int>(R.size()); k < s.EliminateNum() && !Y.empty(); ++k) R.push_back(TakeAt(Y));
    if (static_cast<int>(R.size()) < s.EliminateNum()) R.clear();
    return R;
}

engine::Routine ReviveProp::UsePropStart() {
    auto self = std::static_pointer_cast<ReviveProp>(shared_from_this());
    co_await engine::WaitForSecondsRealtime{self->mWaitTime};
    BlockList L;
    // Each take packs the tray, so the next call finds the next block from the right. With only
    // two live blocks the third pass just logs.
    for (int n = 0; n < GameSettingMgr::I().ReviveUndoBlockNum(); ++n) {
        auto block = self->TakeLastLive();
        if (!block) {
            CLog::LogByColor(Color::yellow(), "使用复活道具时，没找到能够撤回的块", -1);
            continue;
        }
        block->IsClicked = false;
        L.push_back(block);
    }
    // With nothing to undo no message goes out, so the callback has to run here.
    if (L.empty()) {
        auto done = self->mFinishCallBack;
        if (done) done();
        co_return;
    }
    MsgDispatcher::SendMessage(GlobalEventType::GameUIAndLogic::UnDoBlocks,
                               {L, self->mFinishCallBack, GameStateCtr::I().RoundId});
}

void ReviveProp::SetFinishCallBack(std::function<void()> action) {
    if (!action) {
        CLog::LogByColor(Color::yellow(), "SetFinishCallBack => 设置道具回调方法时为空");
        return;
    }
    // The callback is stored in the prop itself, so a shared pointer captured here would form a
    // cycle and keep the prop alive.
    std::weak_ptr<IGameProp> weak = shared_from_this();
    mFinishCallBack = [action, weak] {
        action();
        if (auto self = weak.lock()) self->UsePropFinish();
    };
}

void ReviveProp::UsePropFinish() {
    // Only live tray blocks need partners: a matched triple is complete already.
    BlockList keep;
    for (int k = 0; k < tray_->Size(); ++k) {
        if (tray_->nums[static_cast<size_t>(k)] > GameSettingMgr::I().DefaultType) {
            keep.push_back(tray_->blocks[static_cast<size_t>(k)]);
        }
    }
    LevelMgr::I().RefreshLevelBlockData(keep);
}

}  // namespace Proj_Brov3D
