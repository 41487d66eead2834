/*
 * Supplies the reflection definition for the saved travel energy record.
 */
#include "games/gearloft/world/travel/TravelData.h"

REFLECT_DEFINE(::Proj_Gearloft::TravelData)
