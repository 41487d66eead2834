/*
 * Supplies the out-of-line reflection definitions for the saved module item and list.
 */
#include "games/gearloft/core/module/ModuleOpenData.h"

REFLECT_DEFINE(::Proj_Gearloft::Module::ModuleOpenItemData)
REFLECT_DEFINE(::Proj_Gearloft::Module::ModelOpenData)
