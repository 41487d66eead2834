#include "engine/assets/ViewAsset.h"

#include "engine/platform/Log.h"

namespace engine {

ViewAsset::ViewAsset(std::string name, std::string text, nlohmann::json tree)
    : Object(std::move(name)), text_(std::move(text)), tree_(std::move(tree)) {}

Ref<ViewAsset> ViewAsset::Parse(std::string name, std::string text) {
    auto tree = nlohmann::json::parse(text, nullptr, false);
    if (tree.is_discarded()) {
        Log::Error("View '" + name + "' is not valid JSON.");
        return {};
    }
    return Ref<ViewAsset>(std::make_shared<ViewAsset>(std::move(name), std::move(text), std::move(tree)));
}

}  // namespace engine
