/*
 * Supplies the out-of-line reflection definition for the row type GFLanguageConfig.
 */
#include "framework/kernel/lang/GFLanguageConfig.h"

REFLECT_DEFINE(::GameFrame::GFLanguageConfig)
