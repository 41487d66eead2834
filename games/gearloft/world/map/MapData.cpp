/*
 * Emits the reflection definitions of the two saved map records.
 */
#include "games/gearloft/world/map/MapData.h"

REFLECT_DEFINE(::Proj_Gearloft::LegendMapData)
REFLECT_DEFINE(::Proj_Gearloft::MapData)
