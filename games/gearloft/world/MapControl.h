#pragma once
#include "games/gearloft/world/map/MapControl.h"
