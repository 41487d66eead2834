#pragma once
// AudioCompositeType: how a sound node overlaps its sounds.
#include "engine/reflect/Reflect.h"

namespace GameFrame {

enum class AudioCompositeType { Parallel = 1, Sequence = 2, Single = 3 };
REFLECT_ENUM(AudioCompositeType, "GameFrame.AudioCompositeType", Parallel, Sequence, Single)

}  // namespace GameFrame
