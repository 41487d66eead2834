#pragma once
// ViewBuilder: the hook through which this layer turns view trees into scene
// objects. The UI layer's view loader installs itself here once; loading a
// view as a GameObject, and building a scene's object tree, go through it.
//
//   ViewBuilder::Set([](const nlohmann::json& node, const Ref<Transform>& parent) { return Load(node, parent); });
//   auto tmpl = bundle->LoadAsset<GameObject>("Shop");
#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;

class ViewBuilder {
public:
    // Builds one node (and its children) under `parent`, or at the root of the active scene.
    using Function = std::function<Ref<GameObject>(const nlohmann::json& node, const Ref<Transform>& parent)>;

    static void Set(Function builder);
    static bool IsSet();
    // Empty (with a logged error) when no builder is installed or it fails.
    static Ref<GameObject> Build(const nlohmann::json& node, const Ref<Transform>& parent);
    // Removes the installed builder.
    static void ResetForTests();
};

}  // namespace engine
