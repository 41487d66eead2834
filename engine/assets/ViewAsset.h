#pragma once
// ViewAsset: an object template as data: the JSON tree of named objects with
// their components, outlets and handler bindings. The view loader of the UI
// layer builds scene objects from it (see ViewBuilder).
//
//   auto view = bundle->LoadAsset<ViewAsset>("Shop");
//   const nlohmann::json& root = view->tree();
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

namespace engine {

class ViewAsset : public Object {
public:
    ViewAsset(std::string name, std::string text, nlohmann::json tree);
    // Empty (with a logged error) when the text is not JSON.
    static Ref<ViewAsset> Parse(std::string name, std::string text);

    const std::string& text() const { return text_; }
    const nlohmann::json& tree() const { return tree_; }

private:
    std::string text_;
    nlohmann::json tree_;
};

}  // namespace engine
