#pragma once
// TaskGuide: leads the player to where the current main-line task is worked on: opens the
// right window, flashes the stall or points the finger at it. SendTaskGuide returns at once; the
// routine waits for the windows it opens.
//
//   TaskGuide::SendTaskGuide(task->eTask());
#include "engine/core/Task.h"
#include "games/gearloft/meta/task/TaskManager.h"

namespace Proj_Gearloft::UI {

class TaskGuide {
public:
    static void SendTaskGuide(ETask taskType);
    // The stall a task names, or stall 1 when the stall group has no such stall.
    static int32_t StallOf(int32_t args1);

private:
    static engine::Task<> Run(ETask taskType);
};

}  // namespace Proj_Gearloft::UI
