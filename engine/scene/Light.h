#pragma once
// Light: a light source of the scene, as data for the drawing back end.
//
//   auto sun = go->AddComponent<Light>();
//   sun->type = LightType::Directional;
//   sun->shadows = LightShadows::Soft;
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"

namespace engine {

enum class LightType { Spot, Directional, Point, Area };
REFLECT_ENUM(LightType, "engine.LightType", Spot, Directional, Point, Area)
enum class LightShadows { None, Hard, Soft };
REFLECT_ENUM(LightShadows, "engine.LightShadows", None, Hard, Soft)

class Light : public Behaviour {
public:
    Light() = default;
    Light(const Light&) = default;

    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    // Reach of point and spot lights, in world units.
    float range = 10.0f;
    // Full cone angle of a spot light, in degrees.
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    int cullingMask = -1;

    REFLECT(Light, "engine.Light", void, FIELD(type), FIELD(intensity), FIELD(range), FIELD(spotAngle), FIELD(shadows),
            FIELD(shadowStrength), FIELD(cullingMask))
};

}  // namespace engine
