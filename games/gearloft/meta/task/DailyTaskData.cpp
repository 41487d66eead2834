/*
 * Defines the reflection data of the three daily task types.
 */
#include "games/gearloft/meta/task/DailyTaskData.h"

REFLECT_DEFINE(::Proj_Gearloft::DailyTaskData)
REFLECT_DEFINE(::Proj_Gearloft::DailyTaskDataList)
REFLECT_DEFINE(::Proj_Gearloft::DailyTaskManager)
