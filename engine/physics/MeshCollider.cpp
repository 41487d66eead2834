/*
 * Generates the reflection data for the mesh collider's REFLECT declaration.
 */
#include "engine/physics/MeshCollider.h"

REFLECT_DEFINE(::engine::MeshCollider)
