#pragma once
// PhysicsComponents: registers the colliders and Rigidbody with the component
// registry, so views and scene files can add them by name. Safe to call more than once.
namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
