/*
 * Defines the reflection data of the three achievement types.
 */
#include "games/gearloft/meta/task/AchievementData.h"

REFLECT_DEFINE(::Proj_Gearloft::AchievementData)
REFLECT_DEFINE(::Proj_Gearloft::AchievementDataList)
REFLECT_DEFINE(::Proj_Gearloft::AchievementModel)
