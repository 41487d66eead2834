/*
 * Expands the reflection definition of VideoBtnData in one translation unit.
 */
#include "sdk/widgets/VideoBtnData.h"

REFLECT_DEFINE(::GameFrame::VideoBtnData)
