#pragma once
// SceneBuilders: the code half of bundled scenes, by name. A game registers the
// builder its scene asset names; it runs after the scene's object tree is built.
//
//   SceneBuilders::Register("MineGameMain", [](Scene&, const SceneAsset&) { GameObject::Create("Root"); });
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Scene;
class SceneAsset;

class SceneBuilders {
public:
    using Builder = std::function<void(Scene&, const SceneAsset&)>;

    // Replaces a builder registered under the same name.
    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);
    // False when no builder has that name.
    static bool Run(std::string_view name, Scene& scene, const SceneAsset& asset);
    static void ResetForTests();
};

}  // namespace engine
