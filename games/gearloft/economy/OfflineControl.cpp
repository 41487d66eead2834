/*
 * Places the reflection definitions of the two offline types in one translation unit.
 */
#include "games/gearloft/economy/OfflineControl.h"

REFLECT_DEFINE(::Proj_Gearloft::OfflineManager)
REFLECT_DEFINE(::Proj_Gearloft::OfflineCurve)
