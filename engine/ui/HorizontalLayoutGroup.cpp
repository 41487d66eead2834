/*
 * Holds the reflection definition of the class; its methods are in the header.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

REFLECT_DEFINE(::engine::UI::HorizontalLayoutGroup)
