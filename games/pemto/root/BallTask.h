#pragma once
// Side tasks of the ball game: the saved record (BallTaskUserData under BallTaskManager), the
// controller that holds the current task, and the three task kinds. No operation of this game
// starts a task (StartBallTask returns at once), so the controller only answers its queries and
// keeps its flags; the kinds are complete for a task that is made current.
//
//   BallTaskControl::I().PauseTask(true);
//   BallTaskConst::ToMMSS(65) == "01:05";
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerBase.h"
#include "games/pemto/logic/Config.h"

namespace Proj_pemto::BallTask {

enum class BallTaskType { TargetBall = 1, CompoundCount = 2, OverLevel = 3 };

struct BallTaskUserData {
    int lastTaskId = -1;
    bool isInTask = false;
    int taskId = 0;
    int taskRangeTime = 0;
    double taskTime = 0;
    int param = 0;
    double taskCD = -1.0;
    REFLECT_ROOT(BallTaskUserData, "Proj_pemto.BallTask.BallTaskUserData", FIELD(lastTaskId), FIELD(isInTask),
                 FIELD(taskId), FIELD(taskRangeTime), FIELD(taskTime), FIELD(param), FIELD(taskCD))
};

// The saved task record; data key "BallTaskManager".
class BallTaskManager : public GameFrame::DataManagerBase {
public:
    BallTaskUserData userData;
    std::map<int, std::vector<int>> taskGathers;

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}
    // Groups the task ids of the table by their group id, in table order.
    void InitBallTask();
    // Puts a saved task id (the current one, the last one) that no row of the task table has
    // back to "no task", ending the current one; returns the ids. Nothing while the table is empty.
    static std::vector<int64_t> DropUnknownTasks(BallTaskUserData& record);
    // Reads a task length or time left that no row can give at the nearest bound, logged, and
    // marks the file.
    void CheckTaskTime(BallTaskUserData& record);
    BallTaskUserData& GetBallTaskUserData() { return userData; }
    REFLECT(BallTaskManager, "Proj_pemto.BallTask.BallTaskManager", GameFrame::DataManagerBase)
};

class BallTaskBase {
public:
    virtual ~BallTaskBase() = default;
    void Init(int taskId, bool isNewTask);
    virtual void OverTime();
    virtual void UpdateTask(float elapseSeconds);
    virtual void StopTask();
    virtual void Complete();
    virtual void StartTask();

    float taskTime() const;
    void setTaskTime(float v);
    int param() const;
    void setParam(int v);

    const BallTaskConfig* taskConfig = nullptr;
    int energy = 0;
    bool isPause = false;
    int UpdateId = 0;
    float timer = 0;

protected:
    virtual void Listen(bool) {}
};

class TargetBallTask : public BallTaskBase {
public:
    void CheckTask(const engine::BoxArray* args);
    void StartTask() override;

protected:
    void Listen(bool on) override;
    GameFrame::MsgDispatcher::EventHandler handler_;
};

class CompoundCountTask : public BallTaskBase {
public:
    void CheckTask(const engine::BoxArray* args);
    void StartTask() override;

protected:
    void Listen(bool on) override;
    GameFrame::MsgDispatcher::EventHandler handler_;
};

class OverLevelTask : public BallTaskBase {
public:
    void CheckTask(const engine::BoxArray* args);
    void StartTask() override;

protected:
    void Listen(bool on) override;
    GameFrame::MsgDispatcher::EventHandler handler_;
};

namespace BallTaskConst {
std::unique_ptr<BallTaskBase> GetBallTask(BallTaskType type);
std::string GetTaskDesKey(BallTaskType type);
std::string ToMMSS(int time);
}  // namespace BallTaskConst

class BallTaskControl : public GameFrame::ControlBase<BallTaskControl>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate; }
    void SetActiveUpdate(bool value) override { activeUpdate = value; }
    void OnInit() override;
    void Updata(float elapseSeconds, float realElapseSeconds) override;
    void OnDispose() override;

    BallTaskBase* Tasking() const { return tasking_.get(); }
    // Makes a task current without starting it (nothing in the game does; the windows read it).
    void SetTasking(std::unique_ptr<BallTaskBase> task) { tasking_ = std::move(task); }
    BallTaskUserData& Data();
    bool IsInTask() { return Data().isInTask; }
    void SetIsInTask(bool v) { Data().isInTask = v; }
    int LastTaskId() { return Data().lastTaskId; }
    void SetLastTaskId(int v) { Data().lastTaskId = v; }
    int TaskingId() { return Data().taskId; }
    int TaskRangeTime() { return Data().taskRangeTime; }
    void SetTaskRangeTime(int v) { Data().taskRangeTime = v; }
    double TaskCD() { return Data().taskCD; }
    void SetTaskCD(double v) { Data().taskCD = v; }
    double TaskTime() { return Data().taskTime; }
    int Param() { return Data().param; }

    void PauseTask(bool isPause);
    void StopTask();
    void StartBallTask(int, bool) {}
    void TaskFailed() {}
    void StartGatherIdTask(int) {}
    void CompoundTask() {}
    void InitTask() {}

    bool activeUpdate = false;
    std::shared_ptr<BallTaskManager> ballTaskMgr;

private:
    std::unique_ptr<BallTaskBase> tasking_;
    BallTaskUserData scratch_;
};

}  // namespace Proj_pemto::BallTask
