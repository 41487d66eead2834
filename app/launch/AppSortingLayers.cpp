/*
 * Keeps the layer names in one static list, so the returned reference stays valid after the call.
 */
#include "app/launch/AppSortingLayers.h"

#include "engine/ui/SortingLayer.h"

namespace GameFrame {

const std::vector<std::string>& AppSortingLayers::Names() {
    static const std::vector<std::string> names = {"Default", "UIWindow", "Top"};
    return names;
}

void AppSortingLayers::Register() { engine::SortingLayer::SetLayers(Names()); }

}  // namespace GameFrame
