#pragma once
// BtnState: what a rewarded-video button shows.
#include "engine/reflect/Reflect.h"

namespace GameFrame {

enum class BtnState { Hide = 0, ActiveNotClick = 1, Active = 2 };
REFLECT_ENUM(BtnState, "GameFrame.BtnState", Hide, ActiveNotClick, Active)

}  // namespace GameFrame
