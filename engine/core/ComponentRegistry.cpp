/*
 * Maps type names to functions that add a component, in one insertion-ordered table behind the
 * static methods. RegisterAdder fills it, and Add looks a name up and calls the stored function on
 * the given object.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/platform/Log.h"
#include "tsl/ordered_map.h"

namespace engine {

namespace {
tsl::ordered_map<std::string, ComponentRegistry::Adder>& Adders() {
    // Built on first use, so static initialisers elsewhere can register without depending on
    // initialisation order.
    static tsl::ordered_map<std::string, ComponentRegistry::Adder> adders;
    return adders;
}
}  // namespace

void ComponentRegistry::RegisterAdder(std::string_view fullName, Adder adder) {
    auto& map = Adders();
    // Registering a full name again replaces its entry, unlike the short name below:
    // "engine.UI.Image" claims "Image" only if that is still free.
    map[std::string(fullName)] = adder;
    auto dot = fullName.rfind('.');
    if (dot != std::string_view::npos) {
        std::string shortName(fullName.substr(dot + 1));
        if (!map.count(shortName)) map[shortName] = adder;
    }
}

bool ComponentRegistry::IsRegistered(std::string_view name) { return Adders().count(std::string(name)) > 0; }

Ref<Component> ComponentRegistry::Add(GameObject& go, std::string_view name) {
    auto it = Adders().find(std::string(name));
    if (it == Adders().end()) {
        Log::Error("Unknown component type '" + std::string(name) + "'; register it with ComponentRegistry.");
        return {};
    }
    return it->second(go);
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (const auto& [name, adder] : Adders()) out.push_back(name);
    return out;
}

}  // namespace engine
