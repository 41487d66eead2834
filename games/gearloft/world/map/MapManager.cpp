/*
 * Emits the reflection definition of the saved map model class.
 */
#include "games/gearloft/world/map/MapManager.h"

REFLECT_DEFINE(::Proj_Gearloft::MapManager)
