#pragma once
// ViewOutlets: the outlet list of a loaded view, on the object that declared
// it: the children its code needs, by name, in authored order. The target of a
// row is the object at its path (empty when the path found nothing), or the
// asset the loader resolved for it.
//
//   auto outlets = view->GetComponent<ViewOutlets>();
//   Ref<Button> close = outlets->Get<Button>("btnClose");
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::UI {

struct ViewOutlet {
    std::string name;
    // The component type the author meant; informative only.
    std::string componentType;
    Ref<Object> object;
};

class ViewOutlets : public Component {
public:
    ViewOutlets() = default;
    ViewOutlets(const ViewOutlets&) = default;

    std::vector<ViewOutlet> rows;

    // The first row's target under `name` as a scene object; empty when absent or not one.
    Ref<GameObject> Get(std::string_view name) const;
    template <class T>
    Ref<T> Get(std::string_view name) const {
        Ref<GameObject> go = Get(name);
        return go ? go->GetComponent<T>() : Ref<T>();
    }

    void RemapReferences(const CloneMap& map) override;
};

}  // namespace engine::UI
