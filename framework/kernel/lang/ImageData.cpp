/*
 * Supplies the out-of-line reflection definition for the row type ImageData.
 */
#include "framework/kernel/lang/ImageData.h"

REFLECT_DEFINE(::GameFrame::ImageData)
