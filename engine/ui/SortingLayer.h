#pragma once
// SortingLayer: the named drawing layers, back to front. "Default" always
// exists (id 0 unless a list puts layers before it). A canvas on a later layer draws above every canvas on an
// earlier one, whatever their sorting orders.
//
//   SortingLayer::SetLayers({"Default", "UIWindow", "UITip", "UIAlert", "Top"});
//   int v = SortingLayer::GetLayerValueFromName("UITip");   // 2
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    SortingLayer() = delete;

    // Replaces the list; "Default" is put first when missing; repeated names are dropped.
    static void SetLayers(const std::vector<std::string>& names);
    // Appends a layer (nothing when it exists); returns its id.
    static int Add(std::string_view name);
    static const std::vector<std::string>& layers();

    // Ids are stable for the life of a list: the position in the list as set.
    // An unknown name gives Default's id.
    static int NameToID(std::string_view name);
    // "" for an unknown id.
    static std::string IDToName(int id);
    // Drawing position of the layer; an unknown name or id draws as Default.
    static int GetLayerValueFromName(std::string_view name);
    static int GetLayerValueFromID(int id);
    static bool IsValid(int id);

    // Back to the single layer "Default".
    static void Reset();
};

}  // namespace engine
