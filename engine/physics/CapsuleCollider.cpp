/*
 * Generates the reflection data for the capsule collider's REFLECT declaration.
 */
#include "engine/physics/CapsuleCollider.h"

REFLECT_DEFINE(::engine::CapsuleCollider)
