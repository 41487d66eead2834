#pragma once
#include "games/gearloft/world/port/PortControl.h"
