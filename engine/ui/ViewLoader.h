#pragma once
// ViewLoader: builds a view (a window, a list cell, any UI template) from its
// JSON under a parent. A node is
//
//   { "name": "btnClose", "active": true,
//     "rect": { "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//               "sizeDelta": [80, 80], "anchoredPosition": [-50, -50],
//               "scale": [1, 1, 1], "rotation": [0, 0, 0] },
//     "components": [ { "type": "Image", "enabled": true, "fields": { "color": "#FFFFFF" } },
//                     { "type": "Button" } ],
//     "children": [ ... ],
//     "outlets": [ { "name": "btnClose", "type": "Button", "object": "Panel/btnClose" } ],
//     "handlers": [ { "object": "Panel/btnClose", "component": "Button", "event": "onClick",
//                     "handler": "OnClickClose" } ] }
//
// Component types are ComponentRegistry names. A field is set through a
// property of ViewBindings when one matches, else through the component's
// reflected field of that name. Paths (outlets, handlers, references in
// fields) are relative to the node that declares them. Outlets go into a
// ViewOutlets component on their node; an outlet may name an asset instead
// of an object with "asset" and "kind".
//
// The whole tree is built inactive, so every component wakes (Awake,
// OnEnable) with its fields already set; the root then takes its own
// "active" value. Bad parts (an unknown type, field, event or handler, a
// value of the wrong shape) are logged as errors and skipped; the rest of
// the view is built.
//
//   ViewHandlers handlers;
//   handlers.Register("OnClickClose", [&] { closed = true; });
//   Ref<GameObject> view = ViewLoader::Instantiate(json, canvas->transform(), {&handlers});
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/reflect/Json.h"
#include "engine/ui/ViewBindings.h"
#include "engine/ui/ViewHandlers.h"

namespace engine::UI {

struct ViewLoadOptions {
    const ViewHandlers* handlers = nullptr;
    ViewContext::AssetResolver assets;
};

class ViewLoader {
public:
    ViewLoader() = delete;

    // Empty (with a logged error) when `view` is not an object.
    static Ref<GameObject> Instantiate(const Json& view, const Ref<Transform>& parent,
                                       const ViewLoadOptions& options = {});
    // The same for a view tree as a bundle's view asset holds it (nlohmann::json), so that a
    // caller holding one needs no conversion of its own.
    static Ref<GameObject> Instantiate(const nlohmann::json& view, const Ref<Transform>& parent,
                                       const ViewLoadOptions& options = {});
    // The same from JSON text; malformed text logs an error and gives empty.
    static Ref<GameObject> InstantiateText(std::string_view json, const Ref<Transform>& parent,
                                           const ViewLoadOptions& options = {});
};

}  // namespace engine::UI
