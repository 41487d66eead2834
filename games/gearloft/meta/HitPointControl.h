#pragma once
#include "games/gearloft/meta/hint/HitPointControl.h"
