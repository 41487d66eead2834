#pragma once
#include "games/gearloft/meta/rank/RankListControl.h"
