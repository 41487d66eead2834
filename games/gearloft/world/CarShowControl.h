#pragma once
#include "games/gearloft/world/carshow/CarShowControl.h"
