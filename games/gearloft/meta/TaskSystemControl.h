#pragma once
// TaskSystemControl: a Gearloft feature controller, registered with the game logic in its fixed place.
// Its feature is not built yet: it holds no state and its operations do nothing.
#include "engine/core/Task.h"
#include "games/gearloft/core/GearloftControl.h"

namespace Proj_Gearloft {

class TaskSystemControl : public GearloftControl<TaskSystemControl> {
public:
    void StartTaskSystem() {}
};

}  // namespace Proj_Gearloft
