#pragma once
// ComponentRegistry: components that can be added by type name, as views
// loaded from data and saved records do.
//
//   ComponentRegistry::Register<Image>("engine.UI.Image");   // also known as "Image"
//   Ref<Component> c = ComponentRegistry::Add(*go, "Image");
//
// A registered type is added exactly as AddComponent<T>() would add it
// (so it can be copied by Instantiate and gets its callbacks).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class ComponentRegistry {
public:
    using Adder = std::function<Ref<Component>(GameObject&)>;

    // Registers under the full name and under its last dot-separated segment;
    // a short name claimed by two types stays with the first.
    template <class T>
    static void Register(std::string_view fullName) {
        RegisterAdder(fullName, [](GameObject& go) { return Ref<Component>(go.AddComponent<T>()); });
    }
    static void RegisterAdder(std::string_view fullName, Adder adder);
    static bool IsRegistered(std::string_view name);
    // Adds the named component; an unknown name logs an error and returns an empty Ref.
    static Ref<Component> Add(GameObject& go, std::string_view name);
    static std::vector<std::string> Names();
};

}  // namespace engine
