/*
 * Holds the reflection definition of LangServerConfig and defines nothing else.
 */
#include "framework/kernel/lang/LangServerConfig.h"

REFLECT_DEFINE(::GameFrame::LangServerConfig)
