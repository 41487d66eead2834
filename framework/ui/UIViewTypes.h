#pragma once
// UIViewTypes: makes the framework's UI components placeable in view files: each is
// registered by name with the component registry, and the fields the reflection does not
// cover (references to objects of the view, asset lists, events) get view properties and
// event bindings. Idempotent; the window module and the app's start call it.
//
//   { "type": "ButtonScale", "fields": { "tweenTarget": "icon", "showHover": true } }
//   { "object": "btnHold", "component": "LongPressEventTrigger", "event": "onLongPress",
//     "handler": "OnHold" }
#include <string_view>

#include "engine/core/Object.h"

namespace GameFrame {

class UIViewTypes {
public:
    UIViewTypes() = delete;

    static void Register();
    // Registers, and installs the view builder of the running app: views are built with the
    // registered components, and the assets they name (sprites, atlases, materials, fonts) are
    // looked up in the packaged resources, then in the bundles that are open.
    static void InstallViewBuilder();
    // The asset lookup of the installed builder.
    static engine::Ref<engine::Object> ResolveAsset(std::string_view kind, std::string_view name);
};

}  // namespace GameFrame
