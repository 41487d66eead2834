/*
 * Supplies the out-of-line reflection definition that matches REFLECT_ROOT in the header.
 */
#include "framework/kernel/core/IProcedureManager.h"

REFLECT_DEFINE(::GameFrame::IProcedureManager)
