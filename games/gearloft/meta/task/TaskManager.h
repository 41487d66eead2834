#pragma once
// The main-line tasks: states and types, the task record, the saved document and the saved
// model "TaskManager" that loads the chain and picks the current task.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/numeric/BigInteger.h"
#include "engine/reflect/Reflect.h"
#include "framework/kernel/data/DataManagerBase.h"
#include "games/gearloft/core/config/ConfigRows.h"
#include "games/gearloft/core/statistics/StatisticsEvent.h"

namespace Proj_Gearloft {

enum class TaskState : int32_t { Lock = 1, Active = 2, Over = 3, Close = 4 };
REFLECT_ENUM(TaskState, "Proj_Gearloft.TaskState", Lock, Active, Over, Close)

enum class ETask : int32_t {
    CarShow = 1,
    ReBuild = 2,
    Sell = 3,
    Aircraft = 4,
    GlobalTravel = 5,
    OpenStall = 6,
    StallLV = 7,
    StallGetGain = 8,
    ResearchState = 9,
    Stock = 10,
    Guide = 11,
};
REFLECT_ENUM(ETask, "Proj_Gearloft.ETask", CarShow, ReBuild, Sell, Aircraft, GlobalTravel, OpenStall, StallLV,
             StallGetGain, ResearchState, Stock, Guide)

class TaskHelper {
public:
    // The statistics event that measures a task type; None (with an error) when the type is not listed.
    static StatisticsEvent GetTaskTypeDefineConfig(int32_t eTask);
};

struct TaskData {
    int32_t id = 0;
    TaskState taskState = TaskState::Lock;
    StatisticsEvent statisticsEvent = StatisticsEvent::None;
    int32_t progress = 0;
    std::shared_ptr<TaskConfig> config;
    engine::BigInteger TargetBigNum;
    engine::BigInteger RewardBigNum;
    std::string Des;

    ETask eTask() const { return static_cast<ETask>(config ? config->eTask : 0); }
    int32_t Args1() const { return config ? config->args1 : 0; }
    int32_t TargetInt() const { return config ? config->args2 : 0; }
    int32_t RewardId() const { return config ? config->rewardID : 0; }
    int32_t RewardInt() const { return config ? config->rewardInt : 0; }
    int32_t PreId() const { return config ? config->preID : 0; }

    void SetData(const std::shared_ptr<TaskConfig>& row);
    // Measures the progress of an active task; true when it has just been done.
    bool CheckTask();
    void ActiveTask() {
        if (taskState == TaskState::Lock) taskState = TaskState::Active;
    }
    void CloseTask();

    REFLECT_ROOT(TaskData, "Proj_Gearloft.TaskData", FIELD(id), FIELD(taskState))
};

struct TaskJsonData {
    std::vector<TaskData> datas;
    REFLECT_ROOT(TaskJsonData, "Proj_Gearloft.TaskJsonData", FIELD(datas))
};

class TaskManager : public GameFrame::DataManagerBase {
public:
    tsl::ordered_map<int32_t, std::shared_ptr<TaskData>> dicTaskDatas;
    std::shared_ptr<TaskData> currActiveTask;

    void OnInit() override;
    void InitData();
    void OnSave() override;
    void OnRelease() override {}
    void CheckActiveTask();
    TaskState GetTaskState(int32_t id) const;

    REFLECT(TaskManager, "Proj_Gearloft.TaskManager", GameFrame::DataManagerBase)
};

}  // namespace Proj_Gearloft
