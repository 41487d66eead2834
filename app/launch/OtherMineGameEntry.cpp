/*
 * Holds just the reflection definition, as the class body is in its header.
 */
#include "app/launch/OtherMineGameEntry.h"

REFLECT_DEFINE(::GameFrame::OtherMineGameEntry)
