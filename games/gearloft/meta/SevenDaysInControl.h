#pragma once
#include "games/gearloft/meta/activity/SevenDaysInControl.h"
