/*
 * Defines the reflection data behind the two saved car records.
 */
#include "games/gearloft/economy/CarTypeData.h"

REFLECT_DEFINE(::Proj_Gearloft::CarTypeItemRecord)
REFLECT_DEFINE(::Proj_Gearloft::CarTypeData)
