#pragma once
#include "games/gearloft/meta/activity/AppNotifyControl.h"
