#include "engine/assets/ViewAsset.h"

#include "engine/platform/Log.h"
#include "engine/reflect/Json.h"

namespace engine {

ViewAsset::ViewAsset(std::string name, std::string text, nlohmann::json tree)
    : Object(std::move(name)), text_(std::move(text)), tree_(std::move(tree)) {}

Ref<ViewAsset> ViewAsset::Parse(std::string name, std::string text) {
    // Building, copying and logging a view walk it recursively, so its depth is bounded first.
    if (!JsonDepthWithin(text)) {
        Log::Error("View '" + name + "' nests deeper than " + std::to_string(kMaxJsonDepth) + " levels; refused.");
        return {};
    }
    auto tree = nlohmann::json::parse(text, nullptr, false);
    if (tree.is_discarded()) {
        Log::Error("View '" + name + "' is not valid JSON.");
        return {};
    }
    return Ref<ViewAsset>(std::make_shared<ViewAsset>(std::move(name), std::move(text), std::move(tree)));
}

}  // namespace engine
