/*
 * Supplies the reflection definition that goes with IPlane's REFLECT_ROOT declaration.
 */
#include "games/gearloft/world/PlaneControl.h"

REFLECT_DEFINE(::Proj_Gearloft::IPlane)
