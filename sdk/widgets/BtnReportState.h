#pragma once
// BtnReportState: which readiness reports a video button already sent for its current showing.
#include "engine/reflect/Reflect.h"

namespace GameFrame {

enum class BtnReportState { None = 0, Create = 1, Ready = 2 };
REFLECT_ENUM(BtnReportState, "GameFrame.BtnReportState", None, Create, Ready)

}  // namespace GameFrame
