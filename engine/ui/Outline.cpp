/*
 * Supplies the reflection definition that pairs with Outline's REFLECT declaration.
 */
#include "engine/ui/Outline.h"

REFLECT_DEFINE(::engine::UI::Outline)
