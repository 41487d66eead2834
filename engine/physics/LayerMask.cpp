/*
 * Keeps one table of 32 layer names for the whole program and translates between names, indices
 * and bit masks. An empty entry means the layer is unnamed. ResetNames, also registered with the
 * engine's reset, restores the built-in names.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/StaticState.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
std::array<std::string, 32> Defaults() {
    std::array<std::string, 32> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}
std::array<std::string, 32>& Names() {
    // Being local, the table is built on first use, whichever static initializer asks first.
    static std::array<std::string, 32> names = Defaults();
    return names;
}
}  // namespace

ENGINE_RESET_WITH_ENGINE(LayerMask::ResetNames);

int LayerMask::NameToLayer(std::string_view name) {
    // Without this test an empty name would match the first unnamed layer, 3 by default.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < 32; ++i) {
        // If two layers share a name, the lowest index wins.
        if (names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        // "Default" and "Water" give 1 | 16 = 17. The unsigned shift keeps layer 31 valid.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer > 31) {
        Log::Error("LayerMask::SetLayerName: layer " + std::to_string(layer) + " is outside 0..31; ignored.");
        return;
    }
    Names()[static_cast<size_t>(layer)] = std::string(name);
}

void LayerMask::ResetNames() { Names() = Defaults(); }

}  // namespace engine
