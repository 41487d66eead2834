/*
 * Defines the reflection data for the harbour's record and its manager.
 */
#include "games/gearloft/world/port/PortManager.h"

REFLECT_DEFINE(::Proj_Gearloft::PortData)
REFLECT_DEFINE(::Proj_Gearloft::PortManager)
