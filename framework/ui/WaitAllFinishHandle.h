#pragma once
// WaitAllFinishHandle: counts finished parallel steps and calls back when the count reaches
// the target.
//
//   auto wait = std::make_shared<WaitAllFinishHandle>([] { Ready(); }, 3, 0);
//   for (auto& load : loads) load.Then([wait] { wait->UpdateNum(); });
#include "engine/signal/Action.h"

namespace GameFrame {

class WaitAllFinishHandle {
public:
    WaitAllFinishHandle(engine::Action<> callBack, int target, int current)
        : CallBack(std::move(callBack)), TargetNum(target), CurrentNum(current) {}

    // One more step finished; calls back when the count now equals the target.
    void UpdateNum();
    // Sets the target only (the count stays); calls back at once when the count equals it.
    void ResetTargetAndCurrent(int current, int target);
    void ResetCurrent(int current) { CurrentNum = current; }

    engine::Action<> CallBack;
    int TargetNum = 0;
    int CurrentNum = 0;
};

}  // namespace GameFrame
