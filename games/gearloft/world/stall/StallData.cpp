/*
 * Defines the reflection data for the two stall save records.
 */
#include "games/gearloft/world/stall/StallData.h"

REFLECT_DEFINE(::Proj_Gearloft::StallItemData)
REFLECT_DEFINE(::Proj_Gearloft::StallData)
