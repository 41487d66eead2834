/*
 * Applies an updates-per-second setting as the engine's global fixed time step.
 */
#include "framework/kernel/widgets/PhysicsUpdateRate.h"

#include "engine/core/Time.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

void PhysicsUpdateRate::Start() {
    // Zero would give an infinite step and negatives a negative one, so the current step stays.
    if (updatesPerSecond < 1) {
        CLog::Error("PhysicsUpdateRate: updatesPerSecond 必须大于0, 当前为 ", updatesPerSecond);
        return;
    }
    engine::Time::SetFixedDeltaTime(1.0f / static_cast<float>(updatesPerSecond));
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::PhysicsUpdateRate)
