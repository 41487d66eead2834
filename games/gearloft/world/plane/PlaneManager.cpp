/*
 * Emits the reflection definitions for the plane's model and scene components.
 */
#include "games/gearloft/world/plane/PlaneManager.h"

REFLECT_DEFINE(::Proj_Gearloft::PlaneManager)
REFLECT_DEFINE(::Proj_Gearloft::MovePath)
REFLECT_DEFINE(::Proj_Gearloft::PlaneModelClick)
