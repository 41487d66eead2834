#pragma once
// AudioActionType: how a row of the audio table plays.
#include "engine/reflect/Reflect.h"

namespace GameFrame {

enum class AudioActionType { Once = 1, Loop = 2, Fade = 3, LoopFade = 4 };
REFLECT_ENUM(AudioActionType, "GameFrame.AudioActionType", Once, Loop, Fade, LoopFade)

}  // namespace GameFrame
