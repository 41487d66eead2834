#pragma once
// GameCombo lives beside the star timer it pays into.
#include "games/brov3d/board/GameStarCtr.h"
