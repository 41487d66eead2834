/*
 * Supplies the reflection definition for RectOffset's four padding fields.
 */
#include "engine/ui/RectOffset.h"

REFLECT_DEFINE(::engine::UI::RectOffset)
