/*
 * Defines the reflection data behind the car-show record and its manager.
 */
#include "games/gearloft/world/carshow/CarShowManager.h"

REFLECT_DEFINE(::Proj_Gearloft::CarShowData)
REFLECT_DEFINE(::Proj_Gearloft::CarShowManager)
