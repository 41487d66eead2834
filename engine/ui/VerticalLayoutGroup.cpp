/*
 * Holds the source-file half of VerticalLayoutGroup's reflection declaration.
 */
#include "engine/ui/VerticalLayoutGroup.h"

REFLECT_DEFINE(::engine::UI::VerticalLayoutGroup)
