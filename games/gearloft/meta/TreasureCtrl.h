#pragma once
#include "games/gearloft/meta/activity/TreasureCtrl.h"
