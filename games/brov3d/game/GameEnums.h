#pragma once
// The small enumerations shared by the board, its props and the game's windows.
#include "engine/reflect/Reflect.h"

namespace Proj_Brov3D {

enum class GameState { Ready = 0, Play = 1, Over = 2 };
// How the round ends when a block's animation reports back.
enum class EBlockEnd { Normal = 0, Fail = 1, Pass = 2, Answer = 3 };
enum class GameProps { UnDo = 0, Answer = 1, Refresh = 2, Thunder = 3, Hammer = 4, Revive = 5, None = 6 };
enum class GuideTriggerType { NewUserGuide = 0, PropGudie = 1 };
enum class GuideTriggerValueType { LevelToGuide = 0, CoinToGuide = 1 };

REFLECT_ENUM(GameState, "Proj_Brov3D.GameState", Ready, Play, Over)
REFLECT_ENUM(EBlockEnd, "Proj_Brov3D.EBlockEnd", Normal, Fail, Pass, Answer)
REFLECT_ENUM(GameProps, "Proj_Brov3D.GameProps", UnDo, Answer, Refresh, Thunder, Hammer, Revive, None)

}  // namespace Proj_Brov3D
