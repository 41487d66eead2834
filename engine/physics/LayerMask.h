#pragma once
// LayerMask: the 32 object layers by name, and bit masks of them as
// cameras, raycasts and the collision matrix take.
//
//   int water = LayerMask::NameToLayer("Water");            // 4
//   int mask = LayerMask::GetMask({"Default", "Ball"});     // bits of both
//   Physics::Raycast(ray, hit, 100.0f, mask);
//
// Built-in names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4
// "Water", 5 "UI"; layers 6..31 are named by the project (SetLayerName).
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}  // NOLINT: masks convert from ints freely
    constexpr operator int() const { return value; }

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer or one out of 0..31.
    static std::string LayerToName(int layer);
    // Unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a layer 0..31 (an empty name clears it); out of range is refused with a logged error.
    static void SetLayerName(int layer, std::string_view name);
    // Back to the built-in names only.
    static void ResetNames();

    static constexpr int kIgnoreRaycastLayer = 2;
    // Every layer except "Ignore Raycast", the default of physics queries.
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr int kAllLayers = -1;
};

}  // namespace engine
