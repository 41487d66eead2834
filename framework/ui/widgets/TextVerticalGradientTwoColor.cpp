/*
 * Registers the type; its methods are defined in TextVerticalGradients.cpp.
 */
#include "framework/ui/widgets/TextVerticalGradientTwoColor.h"

REFLECT_DEFINE(::GameFrame::TextVerticalGradientTwoColor)
