/*
 * Registers the type; its methods are defined in TextVerticalGradients.cpp.
 */
#include "framework/ui/widgets/TextVerticalGradientThreeColor.h"

REFLECT_DEFINE(::GameFrame::TextVerticalGradientThreeColor)
