#pragma once
#include "games/gearloft/world/stall/StallGroup.h"
