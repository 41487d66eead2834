/*
 * Gives a renderer private copies of its shared materials when a caller asks for one it may
 * change. Shared materials and copies sit in the same slots; the instance list alone tells them
 * apart, so it is updated whenever a copy is made or a material is assigned.
 */
#include "engine/scene/Renderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/SortingLayer.h"

namespace engine {

void Renderer::SetSharedMaterial(const Ref<Material>& m) {
    if (sharedMaterials.empty()) {
        sharedMaterials.push_back(m);
    } else {
        sharedMaterials[0] = m;
    }
    // From here even a former copy counts as shared, so the next material() call copies whatever
    // sits in slot 0.
    instances_.list.clear();
}

bool Renderer::IsInstance(const Material* m) const {
    return m && std::find(instances_.list.begin(), instances_.list.end(), m) != instances_.list.end();
}

Ref<Material> Renderer::InstanceOf(size_t slot) {
    Ref<Material>& current = sharedMaterials[slot];
    if (IsInstance(current.get())) return current;
    // An empty slot gets a fresh default material, so callers can always set parameters.
    Ref<Material> copy = current ? Material::Copy(*current) : Material::Create("Standard");
    // Runs before the assignment below because `current` refers to the slot itself; "Lit" gives
    // "Lit (Instance)".
    copy->SetName((current ? current->name() : std::string("Default-Material")) + " (Instance)");
    current = copy;
    instances_.list.push_back(copy.get());
    return copy;
}

Ref<Material> Renderer::material() {
    if (sharedMaterials.empty()) sharedMaterials.emplace_back();
    return InstanceOf(0);
}

std::vector<Ref<Material>> Renderer::materials() {
    std::vector<Ref<Material>> out;
    for (size_t i = 0; i < sharedMaterials.size(); ++i) out.push_back(InstanceOf(i));
    return out;
}

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID); }

void Renderer::SetSortingLayerName(std::string_view name) { sortingLayerID = SortingLayer::NameToID(name); }

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero()); }

}  // namespace engine

REFLECT_DEFINE(::engine::Renderer)
