#pragma once
// Ray: a half-line from an origin along a unit direction, as cameras make
// from screen points and physics queries take.
//
//   Ray ray = Camera::main()->ScreenPointToRay(Input::mousePosition());
//   Vector3 p = ray.GetPoint(10.0f);
#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    Ray() = default;
    // The direction is normalised; a zero direction stays zero.
    Ray(const Vector3& origin, const Vector3& direction) : origin(origin), direction(direction.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
