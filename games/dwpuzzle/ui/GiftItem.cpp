/*
 * Registers GiftItem for reflection; its methods are defined in ChallengeLevelUI.cpp.
 */
#include "games/dwpuzzle/ui/GiftItem.h"

REFLECT_DEFINE(::DwPuzzle::GiftItem)
