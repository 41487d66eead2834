#pragma once
// OutletInfo: one row of a view's outlet list: the name under which a window finds a child
// object, the component type the author meant (not read) and the object itself.
//
//   for (const OutletInfo& o : OutletInfo::ListOf(view)) bound[o.Name] = o.SceneObject();
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ViewOutlets.h"

namespace GameFrame {

struct OutletInfo {
    std::string Name;
    std::string ComponentType;
    engine::Ref<engine::Object> Object;

    // The object when it is a scene object; empty for an asset or nothing.
    engine::Ref<engine::GameObject> SceneObject() const { return Object.As<engine::GameObject>(); }

    static OutletInfo From(const engine::UI::ViewOutlet& outlet);
    // The rows of the view's outlet list, in authored order; empty when it has none.
    static std::vector<OutletInfo> ListOf(const engine::Ref<engine::GameObject>& view);
};

}  // namespace GameFrame
