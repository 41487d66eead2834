/*
 * Adds only the reflection entry; the exit behaviour is inherited from StandardExitProcedure.
 */
#include "games/gearloft/root/procedure/ProcedureExitGame.h"

REFLECT_DEFINE(::Proj_Gearloft::Procedure::ProcedureExitGame)
