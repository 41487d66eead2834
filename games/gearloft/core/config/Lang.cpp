/*
 * Holds the reflection definition of the Lang row type.
 */
#include "games/gearloft/core/config/Lang.h"

REFLECT_DEFINE(::Proj_Gearloft::Lang)
