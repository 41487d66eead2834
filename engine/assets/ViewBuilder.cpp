/*
 * Passes view trees to one replaceable function kept in a function-local static, or to the UI
 * toolkit's loader while none is set.
 */
#include "engine/assets/ViewBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/reflect/JsonValue.h"
#include "engine/ui/ViewLoader.h"

namespace engine {

namespace {
ViewBuilder::Function& Installed() {
    static ViewBuilder::Function builder;
    return builder;
}
}  // namespace

// An empty function brings the fallback back.
void ViewBuilder::Set(Function builder) { Installed() = std::move(builder); }

bool ViewBuilder::IsSet() { return static_cast<bool>(Installed()); }

Ref<GameObject> ViewBuilder::Build(const nlohmann::json& node, const Ref<Transform>& parent) {
    auto& builder = Installed();
    // Covers both paths: a std::exception from either is logged and becomes an empty Ref, so
    // callers check the result.
    try {
        // Without a builder of its own the app gets the UI toolkit's view loader.
        if (!builder) return UI::ViewLoader::Instantiate(engine::Json(node), parent);
        return builder(node, parent);
    } catch (const std::exception& ex) {
        Log::Error(std::string("Building a view failed: ") + ex.what());
        return {};
    }
}

void ViewBuilder::ResetForTests() { Installed() = nullptr; }

}  // namespace engine
