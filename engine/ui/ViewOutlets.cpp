/*
 * Searches rows in order, so the first of duplicate names decides, even if its object is empty or
 * an asset.
 */
#include "engine/ui/ViewOutlets.h"

namespace engine::UI {

Ref<GameObject> ViewOutlets::Get(std::string_view name) const {
    for (const auto& row : rows) {
        if (row.name == name) return row.object.As<GameObject>();
    }
    return {};
}

void ViewOutlets::RemapReferences(const CloneMap& map) {
    for (auto& row : rows) row.object = map.Remap(row.object);
}

}  // namespace engine::UI
