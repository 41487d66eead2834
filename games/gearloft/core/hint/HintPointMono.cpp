/*
 * Holds the reflection definition of the hint point behaviour.
 */
#include "games/gearloft/core/hint/HintPointMono.h"

REFLECT_DEFINE(::Proj_Gearloft::TipsBubble::HintPointMono)
