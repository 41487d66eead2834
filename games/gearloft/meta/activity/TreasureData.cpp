/*
 * Defines the reflection data for the saved treasure board's record types.
 */
#include "games/gearloft/meta/activity/TreasureData.h"

REFLECT_DEFINE(::Proj_Gearloft::TreasureRow)
REFLECT_DEFINE(::Proj_Gearloft::TreasureDrawn)
REFLECT_DEFINE(::Proj_Gearloft::TreasureData)
REFLECT_DEFINE(::Proj_Gearloft::TreasureList)
