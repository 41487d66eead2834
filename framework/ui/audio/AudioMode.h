#pragma once
// AudioMode: flat (UI) or spatial (scene) playback.
#include "engine/reflect/Reflect.h"

namespace GameFrame {

enum class AudioMode { A2D = 1, A3D = 2 };
REFLECT_ENUM(AudioMode, "GameFrame.AudioMode", A2D, A3D)

}  // namespace GameFrame
