#pragma once
#include "games/gearloft/world/travel/TravelControl.h"
