#pragma once
#include "games/gearloft/meta/hint/BubbleControl.h"
