#pragma once
// AppSortingLayers: the app's named drawing layers, back to front: windows draw on "UIWindow",
// and effects that must show above every window draw on "Top". The launcher registers them
// before anything is drawn.
#include <string>
#include <vector>

namespace GameFrame {

class AppSortingLayers {
public:
    AppSortingLayers() = delete;

    static const std::vector<std::string>& Names();
    // Makes Names() the engine's list of sorting layers.
    static void Register();
};

}  // namespace GameFrame
