/*
 * Supplies the reflection definition of the base that RedDotModule::Start checks declared types
 * against.
 */
#include "framework/kernel/reddot/RedDotTriggerBase.h"

REFLECT_DEFINE(::GameFrame::RedDotTriggerBase)
