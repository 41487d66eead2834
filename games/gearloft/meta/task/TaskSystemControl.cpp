/*
 * Drives the main-line tasks: the current task is measured about once a second, waits for its
 * claim once the target is reached, and the claim pays it and opens the next. A task goes from
 * Lock to Active, Over and Close, and only its id and state are saved; goal and reward are filled
 * in again from its row at each load. TaskManager holds the tasks and picks the current one, while
 * TaskSystemControl does the timing and the payout. StartTaskSystem has to run before anything is
 * measured, since OnInit leaves updating off.
 */
#include "games/gearloft/meta/TaskSystemControl.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/resources/json/Json.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/core/statistics/GameStatisticsControl.h"
#include "games/gearloft/economy/ItemsControl.h"

namespace Proj_Gearloft {

using GameFrame::MsgDispatcher;


StatisticsEvent TaskHelper::GetTaskTypeDefineConfig(int32_t eTask) {
    const auto& table = ConfigMgr::Instance().dicTaskTypeDefine;
    auto it = table.find(eTask);
    if (it == table.end() || !it->second) {
        GameFrame::CLog::Error("在任务系统与游戏统计对应表中未找到ID为[" + std::to_string(eTask) + "]的数据");
        return StatisticsEvent::None;
    }
    return static_cast<StatisticsEvent>(it->second->statisticsEvent);
}

void TaskData::SetData(const std::shared_ptr<TaskConfig>& row) {
    if (!row) return;
    id = row->id;
    // A closed task is never measured or paid again, so after a load it has no config and its
    // accessors give 0.
    if (taskState == TaskState::Close) return;
    config = row;
    TargetBigNum = GameFrame::BigNumExtension::GetPowByString(row->args3, true);
    // An empty text means no big reward and becomes 0 without going through the parser.
    RewardBigNum = row->rewardBigNum.empty() ? engine::BigInteger(0)
                                             : GameFrame::BigNumExtension::GetPowByString(row->rewardBigNum, true);
    Des = row->des.Value();
    statisticsEvent = TaskHelper::GetTaskTypeDefineConfig(row->eTask);
}

bool TaskData::CheckTask() {
    // A task already Over stops here, so its completion is reported once.
    if (taskState != TaskState::Active || !config) return false;
    bool done = false;
    int32_t count = 0;
    // Stock is compared as a big integer and `count` stays 0, so the progress number says nothing
    // about a stock goal.
    if (eTask() == ETask::Stock) {
        done = Player::PlayerControl::I().stock() >= TargetBigNum;
    } else {
        const int32_t e = static_cast<int32_t>(statisticsEvent);
        // Statistics numbered from 1000 are asked for with the task's first argument; those below
        // are plain event counts and take none.
        if (e >= 1000) {
            engine::BoxArray args{engine::Box(Args1())};
            engine::Box value = GameStatisticsExpansion::GameValue(statisticsEvent, &args);
            if (!value.TryConvert(count)) count = 0;
        } else {
            count = GameStatisticsExpansion::EventCount(statisticsEvent);
        }
        done = count >= TargetInt();
    }
    // The measurement repeats every second, but the display is told only when the number has
    // changed.
    if (count != progress) {
        progress = count;
        MsgDispatcher::SendMessage(GlobalEventType::Logic_TaskReshUI);
    }
    // This guide task has a second way to finish, whatever its count says. The sellTime hook may
    // be unset, so it is tested before it is called.
    if (eTask() == ETask::Guide && Args1() == 20 && TaskSystemControl::sellTime && TaskSystemControl::sellTime() > 999999.0f) {
        done = true;
    }
    if (!done) return false;
    // The state records the success, so a value that falls afterwards does not undo it.
    taskState = TaskState::Over;
    return true;
}

void TaskData::CloseTask() {
    // Only a finished task closes, so a second call cannot reset the aircraft count that the next
    // task is already using.
    if (taskState != TaskState::Over) return;
    // Every aircraft task counts the planes since the previous one closed.
    if (eTask() == ETask::Aircraft) GameStatisticsExpansion::ResetEventCount(StatisticsEvent::Aircraft);
    taskState = TaskState::Close;
}

void TaskManager::OnInit() {
    dicTaskDatas.clear();
    currActiveTask.reset();
    // A file that does not parse is kept aside; a damaged one gives the tasks it still holds.
    const auto& table = ConfigMgr::Instance().dicTask;
    std::vector<int64_t> dropped;
    for (const TaskData& task : LoadLocalRecord<TaskJsonData>().datas) {
        if (dicTaskDatas.find(task.id) != dicTaskDatas.end()) {
            // The game writes each task once: a repeated one is damage.
            dropped.push_back(task.id);
            continue;
        }
        // A task whose row left the table has nothing to measure: only a closed one is kept.
        if (table.find(task.id) == table.end() && task.taskState != TaskState::Close) {
            GameFrame::CLog::Error("TaskManager: 任务[" + std::to_string(task.id) + "]不在任务表中，已丢弃");
            dropped.push_back(task.id);
            continue;
        }
        dicTaskDatas.emplace(task.id, std::make_shared<TaskData>(task));
    }
    // The file is kept aside before the fresh tasks are written over it.
    GameFrame::DataManagerHelper::MarkDroppedEntries(DataKey(), "tasks", dropped);
    // Saved states come first and rows second, because SetData looks at the loaded state to skip
    // closed tasks.
    InitData();
}

void TaskManager::InitData() {
    for (const auto& [id, row] : ConfigMgr::Instance().dicTask) {
        if (!row) continue;
        auto it = dicTaskDatas.find(row->id);
        std::shared_ptr<TaskData> task;
        if (it == dicTaskDatas.end()) {
            task = std::make_shared<TaskData>();
            // A new record starts in Lock, and CheckActiveTask opens it when its turn comes.
            task->id = row->id;
            dicTaskDatas.emplace(row->id, task);
        } else {
            task = it->second;
        }
        task->SetData(row);
    }
}

TaskState TaskManager::GetTaskState(int32_t id) const {
    // Id 0 means no predecessor and reads as closed, so the first task of a chain can open. An id
    // that is not in the map reads as locked and holds back the tasks that wait for it.
    if (id == 0) return TaskState::Close;
    auto it = dicTaskDatas.find(id);
    return it == dicTaskDatas.end() ? TaskState::Lock : it->second->taskState;
}

void TaskManager::CheckActiveTask() {
    for (const auto& [id, task] : dicTaskDatas) {
        // Opens at most one task per call. With task 1 closed, 2 waiting for 1 and 3 waiting for
        // 2, task 2 opens and 3 stays locked until 2 is closed.
        if (task->taskState == TaskState::Lock && task->config && GetTaskState(task->PreId()) == TaskState::Close) {
            task->ActiveTask();
            break;
        }
    }
    // Picked anew in map order. An Over task still counts as current because its reward is to be
    // claimed; the pointer stays null when no task is active or over.
    currActiveTask.reset();
    for (const auto& [id, task] : dicTaskDatas) {
        if (task->taskState == TaskState::Active || task->taskState == TaskState::Over) {
            currActiveTask = task;
            break;
        }
    }
}

void TaskManager::OnSave() {
    TaskJsonData document;
    for (const auto& [id, task] : dicTaskDatas) document.datas.push_back(*task);
    SaveLocalData(GameFrame::Json::ToJson(document));
}

void TaskSystemControl::OnInit() {
    // Nothing is measured until StartTaskSystem turns this on, though the listener below already
    // works.
    activeUpdate_ = false;
    dataManager = GameFrame::DataManagerPool::Instance().GetModel<TaskManager>();
    MsgDispatcher::AddEventListener(GlobalEventType::RefreshMarkeyValue,
                                    MsgDispatcher::EventHandler(this, &TaskSystemControl::RefreshMarkeyValue));
}

void TaskSystemControl::OnDispose() {
    MsgDispatcher::RemoveEventListener(GlobalEventType::RefreshMarkeyValue,
                                       MsgDispatcher::EventHandler(this, &TaskSystemControl::RefreshMarkeyValue));
    dataManager.reset();
    GearloftControl::OnDispose();
}

void TaskSystemControl::RefreshMarkeyValue(const engine::BoxArray*) {
    auto task = ActiveTask();
    // CheckTask sees no change of progress for a stock goal, so the display is refreshed from here
    // when the stock value moves.
    if (task && task->eTask() == ETask::Stock && task->taskState == TaskState::Active) {
        MsgDispatcher::SendMessage(GlobalEventType::Logic_TaskReshUI);
    }
}

void TaskSystemControl::StartTaskSystem() {
    // The current task is chosen before updating starts, so the first update already has one to
    // measure.
    if (dataManager) dataManager->CheckActiveTask();
    activeUpdate_ = true;
}

void TaskSystemControl::Updata(float, float) {
    auto task = ActiveTask();
    if (!activeUpdate_ || !task || task->taskState != TaskState::Active) return;
    const float now = engine::Time::time();
    if (now <= weekTimes) return;
    // Moves on only when a measurement runs: one at 10.0 seconds allows the next after 11.0.
    weekTimes = now + 1.0f;
    if (task->CheckTask()) {
        GameFrame::CLog::Log("任务完成[" + std::to_string(task->id) + "]");
        MsgDispatcher::SendMessage(GlobalEventType::Logic_TaskReshUI);
    }
}

void TaskSystemControl::ReceiveTaskReward() {
    auto task = ActiveTask();
    if (!task || !dataManager) return;
    if (task->taskState != TaskState::Over) {
        engine::Log::Info("任务[" + std::to_string(task->id) + "]还没有完成。当前进度[" + std::to_string(task->progress) +
                          "] 目标进度[" + std::to_string(task->TargetInt()) + "]");
        return;
    }
    // Closed first: a second claim of the same task finds nothing to pay.
    task->CloseTask();
    ReportManager::ReportEvent("Day0_Task_Progress_" + std::to_string(task->id), 0, false);
    auto& items = ItemsControl::I();
    const int32_t rewardId = task->RewardId();
    std::vector<RewardItemData> shown;
    // The item's type and subtype choose how the reward is paid. Cars go out in a message and add
    // nothing to `shown`, so they do not open the reward window here.
    if (auto item = items.GetItem(rewardId)) {
        if (item->type == 1 && item->subType >= 1 && item->subType <= 6) {
            items.AddItem(rewardId, engine::Box(task->RewardInt()));
            shown.emplace_back(rewardId, engine::Box(task->RewardInt()));
        } else if (item->type == 1 && (item->subType == 7 || item->subType == 8)) {
            const auto& cars = ConfigMgr::Instance().dicCarType;
            if (auto car = cars.find(rewardId); car != cars.end() && car->second) {
                // One entry per car won. The max matters because a negative amount, cast to
                // size_t, would ask for an enormous list.
                std::vector<std::shared_ptr<CarTypeConfig>> list(static_cast<size_t>(std::max(task->RewardInt(), 0)), car->second);
                MsgDispatcher::SendMessage(GlobalEventType::GainCarTypeData,
                                           engine::BoxArray{engine::Box(list), engine::Box(true), engine::Box(PlayFunc::TaskSystem)});
            }
        } else if (item->type == 0 && (item->subType == 1 || item->subType == 2)) {
            // Both amounts are passed on, but the window shows the big one for subtypes 1 and 2
            // and the plain integer for subtype 3.
            items.AddVirtualCurrency(item->subType, task->RewardBigNum, task->RewardInt(), false);
            shown.emplace_back(rewardId, engine::Box(task->RewardBigNum));
        } else if (item->type == 0 && item->subType == 3) {
            items.AddVirtualCurrency(item->subType, task->RewardBigNum, task->RewardInt(), false);
            shown.emplace_back(rewardId, engine::Box(task->RewardInt()));
        }
    } else {
        GameFrame::CLog::Error("任务奖励道具[" + std::to_string(rewardId) + "]不存在");
    }
    if (!shown.empty() && ItemsControl::openRewardWindow) ItemsControl::openRewardWindow(shown, PlayFunc::TaskSystem);
    // Has to follow CloseTask, since the next task opens only when its predecessor reads Close.
    // The save comes after it, so the file holds the closed task and the opened one together.
    dataManager->CheckActiveTask();
    dataManager->OnSave();
    MsgDispatcher::SendMessage(GlobalEventType::ClearCollectTimes);
    MsgDispatcher::SendMessage(GlobalEventType::Logic_TaskReshUI);
}

}  // namespace Proj_Gearloft
