#include "framework/kernel/core/GameFrameModule.h"

REFLECT_DEFINE(::GameFrame::GameFrameModule)
