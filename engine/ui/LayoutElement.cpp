/*
 * Supplies the reflection definition; the sizes and accessors are inline in the header.
 */
#include "engine/ui/LayoutElement.h"

REFLECT_DEFINE(::engine::UI::LayoutElement)
