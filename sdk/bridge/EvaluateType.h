#pragma once
// EvaluateType: the layout of the rating window: closed, the old three-button layout, or the
// star layout whose store threshold is 4 (2.4) or 5 (2.5) stars.
#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace GameFrame {

enum class EvaluateType : int32_t { Close = 0, old = 1, new2Point4 = 2, new2Point5 = 3 };
REFLECT_ENUM(EvaluateType, "GameFrame.EvaluateType", Close, old, new2Point4, new2Point5)

}  // namespace GameFrame
