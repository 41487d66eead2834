/*
 * Supplies the out-of-line reflection definition for the type LangImageServerConfig.
 */
#include "framework/kernel/lang/LangImageServerConfig.h"

REFLECT_DEFINE(::GameFrame::LangImageServerConfig)
