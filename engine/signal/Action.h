#pragma once
// Action<Args...>: a single-target delegate returning nothing; see Func.h for
// identity and receiver rules. For several targets use Event<Args...>.
#include "engine/signal/Func.h"
