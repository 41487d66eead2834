#pragma once
// TaskSystemControl: the main-line task chain. It checks the current task's progress once a
// second, marks it done, and on the task button's claim grants its reward once and moves the
// next task up.
//
//   if (auto task = TaskSystemControl::I().ActiveTask(); task && task->taskState == TaskState::Over)
//       TaskSystemControl::I().ReceiveTaskReward();
#include <functional>
#include <memory>

#include "engine/core/Task.h"
#include "engine/reflect/Box.h"
#include "framework/kernel/hook/Hook.h"
#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/meta/task/TaskManager.h"

namespace Proj_Gearloft {

class TaskSystemControl : public GearloftControl<TaskSystemControl> {
public:
    std::shared_ptr<TaskManager> dataManager;
    float weekTimes = 0;

    void OnInit() override;
    void Updata(float elapseSeconds, float realElapseSeconds) override;
    void OnDispose() override;

    void StartTaskSystem();
    std::shared_ptr<TaskData> ActiveTask() const { return dataManager ? dataManager->currActiveTask : nullptr; }
    void ReceiveTaskReward();

    // Remaining seconds of the sales boost (the sales department fills it).
    // Installed by InstallMainWindowHooks.
    static inline GameFrame::Hook<float()> sellTime{"TaskSystemControl::sellTime", "Proj_Gearloft"};

private:
    void RefreshMarkeyValue(const engine::BoxArray* args);
};

}  // namespace Proj_Gearloft
