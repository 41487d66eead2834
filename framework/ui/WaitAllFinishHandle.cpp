/*
 * Counts finished steps and runs the callback when the count equals the target, checked after each
 * step and after a new target is set.
 */
#include "framework/ui/WaitAllFinishHandle.h"

#include "engine/math/Color.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

void WaitAllFinishHandle::UpdateNum() {
    ++CurrentNum;
    if (!CallBack) {
        CLog::LogByColor(engine::Color::yellow(), "回调为null");
        return;
    }
    // Equality, not at-least: with target 3 the third step calls back, and a fourth does not.
    if (CurrentNum == TargetNum) CallBack();
}

void WaitAllFinishHandle::ResetTargetAndCurrent(int /*current*/, int target) {
    TargetNum = target;
    if (CallBack && CurrentNum == TargetNum) CallBack();
}

}  // namespace GameFrame
