/*
 * Gives the otherwise header-only component its single reflection definition.
 */
#include "framework/ui/SpriteAtlasList.h"

REFLECT_DEFINE(::GameFrame::SpriteAtlasList)
