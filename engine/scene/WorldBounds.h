#pragma once
// WorldBounds: the axis-aligned box around a local box moved by a matrix, as
// renderers and colliders report their world bounds.
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"

namespace engine::WorldBounds {

Bounds Transform(const Bounds& local, const Matrix4x4& localToWorld);

}  // namespace engine::WorldBounds
