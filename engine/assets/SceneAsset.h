#pragma once
// SceneAsset: a scene as data: the name of the code builder that sets it up
// (see SceneBuilders) and a JSON tree of root objects built before it runs.
//
//   { "builder": "MineGameMain", "objects": [ { "name": "Main Camera", ... } ] }
//
// Opening a bundle that holds scenes registers each scene with SceneManager
// under the asset's name, so SceneManager::LoadSceneAsync("Main") builds it.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

namespace engine {

class Scene;

class SceneAsset : public Object {
public:
    SceneAsset(std::string name, std::string builderName, nlohmann::json objects);
    // Empty (with a logged error) unless the text is a JSON object whose "builder" (optional)
    // is text and whose "objects" (optional) is an array.
    static Ref<SceneAsset> Parse(std::string name, const std::string& text);

    const std::string& builderName() const { return builderName_; }
    // Always an array.
    const nlohmann::json& objects() const { return objects_; }

    // Builds the object tree (through ViewBuilder), then runs the named builder.
    void Build(Scene& scene) const;

private:
    std::string builderName_;
    nlohmann::json objects_;
};

}  // namespace engine
