#pragma once
// PhysicMaterial: surface friction and bounce of a collider, and how two
// surfaces' values combine at a contact. When the two colliders ask for
// different combine modes the one listed later wins: Average < Minimum <
// Multiply < Maximum.
//
//   auto bouncy = PhysicMaterial::Create("Bouncy");
//   bouncy->bounciness = 0.9f;
//   bouncy->bounceCombine = PhysicMaterialCombine::Maximum;
//   collider->sharedMaterial = bouncy;
#include <string>

#include "engine/core/Object.h"
#include "engine/reflect/Reflect.h"

namespace engine {

enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };
REFLECT_ENUM(PhysicMaterialCombine, "engine.PhysicMaterialCombine", Average, Minimum, Multiply, Maximum)

class PhysicMaterial : public Object {
public:
    PhysicMaterial() = default;
    explicit PhysicMaterial(std::string name) : Object(std::move(name)) {}
    static Ref<PhysicMaterial> Create(std::string name = {});

    // Friction while sliding; the physics engine has one friction value, this one.
    float dynamicFriction = 0.6f;
    // Friction at rest; kept for callers, the contact uses the larger of the two when at rest.
    float staticFriction = 0.6f;
    // 0 no bounce, 1 no energy lost.
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    // Combines two values by the winning mode of the two.
    static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);
};

}  // namespace engine
