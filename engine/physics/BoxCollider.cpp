/*
 * Generates the reflection data for the box collider's REFLECT declaration.
 */
#include "engine/physics/BoxCollider.h"

REFLECT_DEFINE(::engine::BoxCollider)
