#pragma once
// VideFlag: the placement flag of a rewarded video, passed to the native ads service.
#include "engine/reflect/Reflect.h"

namespace GameFrame {

enum class VideFlag { Flag1 = 0, Flag2 = 1, Flag3 = 2 };
REFLECT_ENUM(VideFlag, "GameFrame.VideFlag", Flag1, Flag2, Flag3)

}  // namespace GameFrame
