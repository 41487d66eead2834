/*
 * Creates surface materials and combines two surfaces' values into one for a contact.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace engine {

Ref<PhysicMaterial> PhysicMaterial::Create(std::string name) {
    return Ref<PhysicMaterial>(std::make_shared<PhysicMaterial>(std::move(name)));
}

float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
    // Relies on the enumerators' order: Average with Multiply picks Multiply, so 0.5 and 0.4 give
    // 0.2.
    switch (std::max(modeA, modeB)) {
        case PhysicMaterialCombine::Average:
            return (a + b) * 0.5f;
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
    }
    // Reached only by a value outside the enumerators.
    return (a + b) * 0.5f;
}

}  // namespace engine
