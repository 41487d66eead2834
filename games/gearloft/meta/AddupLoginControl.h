#pragma once
#include "games/gearloft/meta/activity/AddupLoginControl.h"
