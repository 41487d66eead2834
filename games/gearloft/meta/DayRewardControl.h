#pragma once
#include "games/gearloft/meta/activity/DayRewardControl.h"
