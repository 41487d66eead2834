#pragma once
#include "games/gearloft/ui/floor/TipControl.h"
