/*
 * Supplies the reflection definition for Light, whose settings are plain fields.
 */
#include "engine/scene/Light.h"

REFLECT_DEFINE(::engine::Light)
