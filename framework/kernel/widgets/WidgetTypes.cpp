/*
 * Registers three components under the names their REFLECT lines carry. The local flag is set
 * before the registrations and never cleared, so they run once per process, even across engine
 * resets.
 */
#include "framework/kernel/widgets/WidgetTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/kernel/widgets/PhysicsUpdateRate.h"
#include "framework/kernel/widgets/QualityCheck.h"
#include "framework/kernel/widgets/ReleaseVerSwitch.h"

namespace GameFrame {

void WidgetTypes::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::ComponentRegistry::Register<QualityCheck>("GameFrame.QualityCheck");
    engine::ComponentRegistry::Register<PhysicsUpdateRate>("GameFrame.PhysicsUpdateRate");
    engine::ComponentRegistry::Register<ReleaseVerSwitch>("GameFrame.ReleaseVerSwitch");
}

}  // namespace GameFrame
