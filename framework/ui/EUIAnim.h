#pragma once
// EUIAnim: the standard window animations; Customize plays the window's own routine.
#include "engine/reflect/Reflect.h"

namespace GameFrame {

enum class EUIAnim { None = 0, FadeIn = 1, FadeOut = 2, ScaleIn = 3, ScaleOut = 4, Customize = 5 };
REFLECT_ENUM(EUIAnim, "GameFrame.EUIAnim", None, FadeIn, FadeOut, ScaleIn, ScaleOut, Customize)

}  // namespace GameFrame
