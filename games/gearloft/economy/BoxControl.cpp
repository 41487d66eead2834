/*
 * Supplies the out-of-line reflection definitions for the box data and its manager.
 */
#include "games/gearloft/economy/BoxControl.h"

REFLECT_DEFINE(::Proj_Gearloft::Box::BoxData)
REFLECT_DEFINE(::Proj_Gearloft::Box::BoxManager)
