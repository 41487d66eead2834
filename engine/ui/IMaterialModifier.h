#pragma once
// IMaterialModifier: a component that changes the material its object's graphic draws with
// (masks, inverted masks, effects); the graphic asks each one in component order.
#include "engine/core/Ref.h"

namespace engine {
class Material;
}

namespace engine::UI {

class IMaterialModifier {
public:
    virtual ~IMaterialModifier() = default;
    virtual Ref<Material> GetModifiedMaterial(const Ref<Material>& baseMaterial) = 0;
};

}  // namespace engine::UI
