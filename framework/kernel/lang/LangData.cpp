/*
 * Supplies the out-of-line reflection definition for the row type LangData.
 */
#include "framework/kernel/lang/LangData.h"

REFLECT_DEFINE(::GameFrame::LangData)
