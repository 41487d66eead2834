/*
 * Defines the reflection data of the task record, document and model.
 */
#include "games/gearloft/meta/task/TaskManager.h"

REFLECT_DEFINE(::Proj_Gearloft::TaskData)
REFLECT_DEFINE(::Proj_Gearloft::TaskJsonData)
REFLECT_DEFINE(::Proj_Gearloft::TaskManager)
