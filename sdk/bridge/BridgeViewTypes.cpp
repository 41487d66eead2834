/*
 * Makes the bridge's scene components known to the engine under fixed names, then binds the
 * tracking entry's outlets to JSON properties. A view names both kinds as text, so renaming one
 * here means changing the views that use it. Register takes no lock around its flag.
 */
#include "sdk/bridge/BridgeViewTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/ViewBindings.h"
#include "sdk/bridge/DebugWindow.h"
#include "sdk/bridge/Test001.h"
#include "sdk/bridge/TrackingEntryView.h"

namespace GameFrame {

void BridgeViewTypes::Register() {
    // The flag is set before the registrations, so a repeated or nested call returns without
    // registering a name twice.
    static bool done = false;
    if (done) return;
    done = true;
    using engine::Json;
    using engine::UI::ViewBindings;
    using engine::UI::ViewContext;
    engine::ComponentRegistry::Register<TrackingEntryView>("GameFrame.TrackingEntryView");
    engine::ComponentRegistry::Register<DebugWindow>("GameFrame.DebugWindow");
    engine::ComponentRegistry::Register<TestHelper>("GameFrame.TestHelper");
    engine::ComponentRegistry::Register<Test001>("GameFrame.Test001");
    ViewBindings::RegisterProperty<TrackingEntryView>(
        "btnOpenIDFA", [](TrackingEntryView& v, const Json& j, const ViewContext& ctx) { return ctx.ReadRef(j, v.btnOpenIDFA); });
    // ReadRef fills the field in place, and its result goes back to the binding layer.
    ViewBindings::RegisterProperty<TrackingEntryView>(
        "btnReceiveAward",
        [](TrackingEntryView& v, const Json& j, const ViewContext& ctx) { return ctx.ReadRef(j, v.btnReceiveAward); });
    ViewBindings::RegisterProperty<TrackingEntryView>(
        "objReceiveTips",
        [](TrackingEntryView& v, const Json& j, const ViewContext& ctx) { return ctx.ReadRef(j, v.objReceiveTips); });
}

}  // namespace GameFrame
