#pragma once
// VoiceType: the volume channel a sound follows.
#include "engine/reflect/Reflect.h"

namespace GameFrame {

enum class VoiceType { Music = 1, Sound = 2 };
REFLECT_ENUM(VoiceType, "GameFrame.VoiceType", Music, Sound)

}  // namespace GameFrame
