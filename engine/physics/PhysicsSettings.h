#pragma once
// PhysicsSettings: the process-wide physics settings behind Physics (internal
// to engine/physics); reset with each engine.
#include <array>
#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine::physics {

struct PhysicsSettings {
    Vector3 gravity = Vector3(0.0f, -9.81f, 0.0f);
    bool queriesHitTriggers = true;
    bool autoSyncTransforms = true;
    bool autoSimulation = true;
    float bounceThreshold = 2.0f;
    float sleepThreshold = 0.005f;
    // Bit j of entry i: layers i and j collide.
    std::array<uint32_t, 32> matrix;

    PhysicsSettings() { matrix.fill(0xFFFFFFFFu); }
    bool Collide(int a, int b) const {
        if (a < 0 || a > 31 || b < 0 || b > 31) return true;
        return (matrix[static_cast<size_t>(a)] >> b) & 1u;
    }
};

PhysicsSettings& Settings();

}  // namespace engine::physics
