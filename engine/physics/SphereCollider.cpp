/*
 * Holds the one out-of-line reflection definition that goes with SphereCollider's REFLECT block.
 */
#include "engine/physics/SphereCollider.h"

REFLECT_DEFINE(::engine::SphereCollider)
