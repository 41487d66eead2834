/*
 * Shares stencil variants of materials through a reference-counted list. Add either raises the
 * count of a matching entry or makes a new copy, and Remove finds the entry by that copy and
 * lowers the count. Callers must therefore hand back the material Add returned, not the base.
 */
#include "engine/ui/StencilMaterial.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Material.h"

namespace engine::UI {

namespace {

// The first eight fields other than custom form the key; count is the number of Add calls not yet
// given back.
struct Entry {
    Ref<Material> base;
    Ref<Material> custom;
    int stencilID;
    StencilOp operation;
    CompareFunction compare;
    int colorMask;
    int readMask;
    int writeMask;
    int count;
};

std::vector<Entry>& Cache() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

Ref<Material> StencilMaterial::Add(const Ref<Material>& baseMat, int stencilID, StencilOp operation,
                                   CompareFunction compareFunction, int colorWriteMask, int readMask, int writeMask) {
    if (!baseMat) return {};
    for (Entry& e : Cache()) {
        // All seven key fields must match, since a variant has a single set of stencil parameters.
        // A hit returns the existing copy without reading the base's properties again.
        if (e.base == baseMat && e.stencilID == stencilID && e.operation == operation && e.compare == compareFunction &&
            e.colorMask == colorWriteMask && e.readMask == readMask && e.writeMask == writeMask) {
            ++e.count;
            return e.custom;
        }
    }
    Ref<Material> custom = Material::Copy(*baseMat);
    custom->SetName("Stencil Id:" + std::to_string(stencilID) + ", Op:" + std::to_string(static_cast<int>(operation)) +
                    ", Comp:" + std::to_string(static_cast<int>(compareFunction)) + " (" + baseMat->name() + ")");
    custom->SetFloat("_Stencil", static_cast<float>(stencilID));
    custom->SetFloat("_StencilOp", static_cast<float>(operation));
    custom->SetFloat("_StencilComp", static_cast<float>(compareFunction));
    custom->SetFloat("_ColorMask", static_cast<float>(colorWriteMask));
    custom->SetFloat("_StencilReadMask", static_cast<float>(readMask));
    custom->SetFloat("_StencilWriteMask", static_cast<float>(writeMask));
    // The count starts at 1 for this caller: a second equal Add makes it 2, and two Remove calls
    // then drop the entry.
    Cache().push_back({baseMat, custom, stencilID, operation, compareFunction, colorWriteMask, readMask, writeMask, 1});
    return custom;
}

void StencilMaterial::Remove(const Ref<Material>& customMat) {
    if (!customMat) return;
    auto& cache = Cache();
    auto it = std::find_if(cache.begin(), cache.end(), [&](const Entry& e) { return e.custom == customMat; });
    // A material that is not cached is ignored, which includes a variant given back after
    // ClearAll.
    if (it == cache.end()) return;
    if (--it->count <= 0) cache.erase(it);
}

void StencilMaterial::ClearAll() { Cache().clear(); }

int StencilMaterial::Count() { return static_cast<int>(Cache().size()); }

int StencilMaterial::UseCount(const Ref<Material>& customMat) {
    for (const Entry& e : Cache()) {
        if (e.custom == customMat) return e.count;
    }
    return 0;
}

}  // namespace engine::UI
