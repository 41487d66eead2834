/*
 * Keeps the saved record of side tasks and runs the countdown, progress and ending of a task. The
 * manager loads the record, repairs ids and times against the task table and groups the ids. A
 * task object holds its table row and its subscriptions, but its time and progress live in the
 * record, reached through BallTaskControl. Init must come before StartTask, which registers the
 * frame update and the listener; StopTask undoes both and has to run before a started task is
 * destroyed.
 */
#include "games/pemto/root/BallTask.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Time.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "framework/resources/json/Json.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/logic/LevelControl.h"
#include "games/pemto/root/PemtoWindows.h"

namespace Proj_pemto::BallTask {

using GameFrame::MsgDispatcher;

// Unknown ids are dropped before the times are checked, because the time limit is taken from the
// row of the task id that remains.
void BallTaskManager::OnInit() {
    userData = LoadLocalRecord<BallTaskUserData>();
    GameFrame::DataManagerHelper::MarkDroppedEntries(DataKey(), "task ids", DropUnknownTasks(userData));
    CheckTaskTime(userData);
    InitBallTask();
}

std::vector<int64_t> BallTaskManager::DropUnknownTasks(BallTaskUserData& record) {
    const ConfigMgr& tables = ConfigMgr::Instance();
    std::vector<int64_t> dropped;
    // With an empty table every saved id would look unknown, so the record is left as it is.
    if (tables.dicBallTask.empty()) return dropped;
    // A default record supplies the "no task" values, 0 for taskId and -1 for lastTaskId; ids
    // equal to them are not reported as dropped.
    const BallTaskUserData fresh;
    // The task under way: one without a row has nothing to count or show, so it ends.
    if (record.taskId != fresh.taskId && !tables.BallTask(record.taskId)) {
        dropped.push_back(record.taskId);
        record.taskId = fresh.taskId;
        record.isInTask = false;
        record.taskTime = fresh.taskTime;
        record.param = fresh.param;
    }
    if (record.lastTaskId != fresh.lastTaskId && !tables.BallTask(record.lastTaskId)) {
        dropped.push_back(record.lastTaskId);
        record.lastTaskId = fresh.lastTaskId;
    }
    return dropped;
}

// With a row drawing from 30 to 60 seconds the limit is 60: a saved time left of 75 becomes 60, -5
// becomes 0, and a value that is not finite becomes 60.
void BallTaskManager::CheckTaskTime(BallTaskUserData& record) {
    // The task's length and the time left are within what its row can draw: a task that never
    // ends (or ended before it began) is damage. Either is read at the nearest bound.
    const auto row = ConfigMgr::Instance().BallTask(record.taskId);
    // The larger of the two bounds is taken whichever way round the row has them, and the 0 keeps
    // the range from turning negative. Without a row the record's own length is the limit.
    const int longest = row ? std::max({row->timeDown, row->timeUp, 0}) : std::max(record.taskRangeTime, 0);
    GameFrame::DataManagerHelper::CheckSavedCount(DataKey(), "taskRangeTime", record.taskRangeTime, longest);
    // The time left is a fraction of seconds, which may also be no number at all.
    if (!std::isfinite(record.taskTime) || record.taskTime < 0 || record.taskTime > longest) {
        const std::string refused =
            "taskTime " + std::to_string(record.taskTime) + " out of range (0.." + std::to_string(longest) + ")";
        // Finiteness is tested first because clamping a NaN would not give a usable number.
        record.taskTime = std::isfinite(record.taskTime) ? std::clamp<double>(record.taskTime, 0, longest) : longest;
        GameFrame::DataManagerHelper::MarkUncleanLocalData(DataKey(), "holds " + refused + ", read at the nearest bound");
    }
}

void BallTaskManager::OnSave() { SaveLocalData(GameFrame::Json::ToJson(userData)); }

void BallTaskManager::InitBallTask() {
    // Cleared first so that a second call does not list each id twice.
    taskGathers.clear();
    for (const auto& [id, row] : ConfigMgr::Instance().dicBallTask) taskGathers[row->gatherId].push_back(id);
}

namespace BallTaskConst {

// The task comes back without a row: the caller still has to Init and start it. A number outside
// the enum, as a cast from table data can give, yields null.
std::unique_ptr<BallTaskBase> GetBallTask(BallTaskType type) {
    switch (type) {
        case BallTaskType::TargetBall: return std::make_unique<TargetBallTask>();
        case BallTaskType::CompoundCount: return std::make_unique<CompoundCountTask>();
        case BallTaskType::OverLevel: return std::make_unique<OverLevelTask>();
    }
    return nullptr;
}

std::string GetTaskDesKey(BallTaskType type) {
    switch (type) {
        case BallTaskType::TargetBall: return "TQ.TaskType_One";
        case BallTaskType::CompoundCount: return "TQ.TaskType_Two";
        case BallTaskType::OverLevel: return "TQ.TaskType_Three";
    }
    return "";
}

// Minutes are not carried into hours: 3725 seconds give "62:05".
std::string ToMMSS(int time) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", time / 60, time % 60);
    return buf;
}

}  // namespace BallTaskConst

// These accessors go to the shared record, so the values outlive the task object and are saved
// with it. The record holds a double, narrowed to float here.
float BallTaskBase::taskTime() const { return static_cast<float>(BallTaskControl::I().Data().taskTime); }
void BallTaskBase::setTaskTime(float v) { BallTaskControl::I().Data().taskTime = v; }
int BallTaskBase::param() const { return BallTaskControl::I().Data().param; }
void BallTaskBase::setParam(int v) { BallTaskControl::I().Data().param = v; }

// With isNewTask false the progress and time left in the record stand, which resumes a saved task.
// An id without a row leaves taskConfig null and changes nothing else. The energy is drawn anew
// either way.
void BallTaskBase::Init(int taskId, bool isNewTask) {
    taskConfig = ConfigMgr::Instance().BallTask(taskId);
    if (!taskConfig) return;
    energy = GameFrame::RandomHelper::Random(taskConfig->energyDown, taskConfig->energyUp);
    isPause = true;
    if (isNewTask) {
        setParam(0);
        const int t = GameFrame::RandomHelper::Random(taskConfig->timeDown, taskConfig->timeUp);
        // The full length is stored apart from the time left, which starts equal to it and then
        // runs down.
        BallTaskControl::I().SetTaskRangeTime(t);
        setTaskTime(static_cast<float>(t));
    }
}

// The update handler captures this object, and UpdateId is the means of removing it. A second
// start without StopTask between would overwrite that id.
void BallTaskBase::StartTask() {
    UpdateId = GameFrame::UpdateManager::AddHandle(
        GameFrame::UpdateManager::UpdateHandle([this] { UpdateTask(engine::Time::deltaTime()); }));
    BallTaskControl::I().SetIsInTask(true);
    isPause = false;
    MsgDispatcher::SendMessage(GlobalEventType::BallTask_RefreshTaskPro,
                               {engine::Box(param()), engine::Box(taskConfig ? taskConfig->param : 0)});
    Listen(true);
}

// Time left falls by the exact frame time, while the refresh message goes out about once a second:
// with frames of 0.3 the timer reaches 1.2 on the fourth, sends and restarts at 0. A pause holds
// both.
void BallTaskBase::UpdateTask(float dt) {
    if (isPause) return;
    setTaskTime(taskTime() - dt);
    timer += dt;
    if (timer >= 1.0f) {
        MsgDispatcher::SendMessage(GlobalEventType::BallTask_RefreshTaskTime);
        timer = 0;
    }
    if (taskTime() <= 0) {
        // Sent again at the end whatever the timer says, so that listeners learn of the expiry
        // before OverTime clears the task.
        MsgDispatcher::SendMessage(GlobalEventType::BallTask_RefreshTaskTime);
        OverTime();
    }
}

void BallTaskBase::Complete() {
    if (taskConfig) BallTaskControl::I().SetLastTaskId(taskConfig->id);
    StopTask();
    BallTaskControl::I().SetIsInTask(false);
    PemtoWindows::Open(PemtoWindows::openTaskSucUI, "openTaskSucUI");
}

void BallTaskBase::OverTime() {
    if (taskConfig) BallTaskControl::I().SetLastTaskId(taskConfig->id);
    StopTask();
    // The failure window is held back while the success window is open.
    if (!PemtoWindows::Ask(PemtoWindows::isTaskSucUIOpen)) PemtoWindows::Open(PemtoWindows::openTaskFailUI, "openTaskFailUI");
}

// Also clears time and progress in the record. UpdateId 0 stands for "not registered", so a
// repeated call removes no handler; the manager itself is tested because it may already be gone.
void BallTaskBase::StopTask() {
    isPause = false;
    setTaskTime(0);
    setParam(0);
    if (UpdateId != 0 && GameFrame::UpdateManager::Instance()) GameFrame::UpdateManager::RemoveHandleById(UpdateId);
    UpdateId = 0;
    MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_CloseTask);
    Listen(false);
}

namespace {
// After a counting check: complete at the goal, then show the progress.
void AfterCount(BallTaskBase& task) {
    const int goal = task.taskConfig ? task.taskConfig->param : 0;
    // At or above the goal, so progress resumed from a record that already exceeds it still
    // completes.
    if (task.param() >= goal) task.Complete();
    MsgDispatcher::SendMessage(GlobalEventType::BallTask_RefreshTaskPro, {engine::Box(task.param()), engine::Box(goal)});
}
}  // namespace

void TargetBallTask::StartTask() {
    BallTaskBase::StartTask();
    // The wanted ball is given relative to the level's target: target id 10 with a ballParam of 2
    // asks for ball 8. CheckTask repeats the same subtraction, so change both together.
    if (taskConfig) PemtoWindows::Open(PemtoWindows::refreshTaskBall, "refreshTaskBall", LevelControl::I().TargetBallId() - taskConfig->ballParam);
}

void TargetBallTask::Listen(bool on) {
    if (on) {
        // Kept in handler_ because removal needs the handler that was registered.
        handler_ = MsgDispatcher::EventHandler([this](const engine::BoxArray* a) { CheckTask(a); });
        MsgDispatcher::AddEventListener(GlobalEventType::BallTask_TargetBall, handler_);
    } else {
        MsgDispatcher::RemoveEventListener(GlobalEventType::BallTask_TargetBall, handler_);
    }
}

void TargetBallTask::CheckTask(const engine::BoxArray* args) {
    if (!taskConfig || !args || args->empty()) return;
    const int* made = (*args)[0].TryGet<int>();
    // The target is read at the time of each event, so the wanted ball moves with it. An event
    // without an int as its first value counts for nothing.
    if (!made || *made != LevelControl::I().TargetBallId() - taskConfig->ballParam) return;
    setParam(param() + 1);
    AfterCount(*this);
}

void CompoundCountTask::StartTask() { BallTaskBase::StartTask(); }

void CompoundCountTask::Listen(bool on) {
    if (on) {
        handler_ = MsgDispatcher::EventHandler([this](const engine::BoxArray* a) { CheckTask(a); });
        MsgDispatcher::AddEventListener(GlobalEventType::BallTask_CompoundCount, handler_);
    } else {
        MsgDispatcher::RemoveEventListener(GlobalEventType::BallTask_CompoundCount, handler_);
    }
}

// The event's arguments are ignored: each event adds one.
void CompoundCountTask::CheckTask(const engine::BoxArray*) {
    setParam(param() + 1);
    AfterCount(*this);
}

void OverLevelTask::StartTask() { BallTaskBase::StartTask(); }

void OverLevelTask::Listen(bool on) {
    if (on) {
        handler_ = MsgDispatcher::EventHandler([this](const engine::BoxArray* a) { CheckTask(a); });
        MsgDispatcher::AddEventListener(GlobalEventType::BallTask_OverLevel, handler_);
    } else {
        MsgDispatcher::RemoveEventListener(GlobalEventType::BallTask_OverLevel, handler_);
    }
}

// The first event finishes the task; no progress is counted.
void OverLevelTask::CheckTask(const engine::BoxArray*) { Complete(); }

void BallTaskControl::OnInit() {
    activeUpdate = false;
    ballTaskMgr = GameFrame::DataManagerPool::Instance().GetModel<BallTaskManager>();
}

// Before OnInit and after OnDispose there is no manager, and callers get a scratch record instead.
// They can read and write it freely, but it is not saved.
BallTaskUserData& BallTaskControl::Data() { return ballTaskMgr ? ballTaskMgr->userData : scratch_; }

void BallTaskControl::Updata(float, float realElapseSeconds) {
    // The cooldown runs in real time, and only while no task is current. It is not held at zero,
    // so a reader should test for zero or less rather than for equality.
    if (activeUpdate && !tasking_) SetTaskCD(TaskCD() - realElapseSeconds);
}

void BallTaskControl::OnDispose() {
    // The task is stopped while the manager is still held; otherwise its cleared time and progress
    // would land in the scratch record.
    if (tasking_) tasking_->StopTask();
    tasking_.reset();
    ballTaskMgr.reset();
    activeUpdate = false;
    ClearInstance();
}

void BallTaskControl::PauseTask(bool isPause) {
    if (tasking_ && IsInTask()) tasking_->isPause = isPause;
}

// The task object stays current after this, so Tasking() still returns it and the cooldown in
// Updata remains held.
void BallTaskControl::StopTask() {
    if (tasking_) tasking_->StopTask();
    SetIsInTask(false);
}

}  // namespace Proj_pemto::BallTask

REFLECT_DEFINE(::Proj_pemto::BallTask::BallTaskUserData)
REFLECT_DEFINE(::Proj_pemto::BallTask::BallTaskManager)
