/*
 * Keeps one process-wide settings object, made on first use and put back to defaults in place.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/core/StaticState.h"

namespace engine::physics {

PhysicsSettings& Settings() {
    static PhysicsSettings settings;
    return settings;
}

namespace {
void ResetSettings() { Settings() = PhysicsSettings(); }
}  // namespace

ENGINE_RESET_WITH_ENGINE(ResetSettings);

}  // namespace engine::physics
