#pragma once
// Template members of TaskPool; included by TaskPool.h.
#include <algorithm>

#include "framework/kernel/core/GameFrameException.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

template <class T>
void TaskPool<T>::AddAgent(AgentPtr agent) {
    if (!agent) throw GameFrameException("Task agent is invalid.");
    agent->Initialize();
    freeAgents_.AddLast(std::move(agent));
}

template <class T>
void TaskPool<T>::AddTask(TaskPtr task) {
    if (!task) throw GameFrameException("Task is invalid.");
    InsertByPriority(std::move(task));
}

template <class T>
void TaskPool<T>::InsertByPriority(TaskPtr task) {
    auto* node = waitingTasks_.Last();
    while (node != nullptr && node->Value()->Priority() < task->Priority()) node = node->Previous();
    if (node != nullptr) {
        waitingTasks_.AddAfter(node, std::move(task));
    } else {
        waitingTasks_.AddFirst(std::move(task));
    }
}

template <class T>
bool TaskPool<T>::RemoveTask(int serialId) {
    for (auto* node = waitingTasks_.First(); node != nullptr; node = node->Next()) {
        if (node->Value()->SerialId() != serialId) continue;
        TaskPtr task = node->Value();
        waitingTasks_.Remove(node);
        task->Clear();
        return true;
    }
    for (auto* node = workingAgents_.First(); node != nullptr; node = node->Next()) {
        AgentPtr agent = node->Value();
        TaskPtr task = agent->Task();
        if (!task || task->SerialId() != serialId) continue;
        agent->Reset();
        RecycleAgent(agent);
        workingAgents_.Remove(agent);
        task->Clear();
        return true;
    }
    return false;
}

template <class T>
void TaskPool<T>::RemoveAllTasks() {
    std::vector<TaskPtr> waiting(waitingTasks_.begin(), waitingTasks_.end());
    waitingTasks_.Clear();
    for (auto& task : waiting) task->Clear();
    std::vector<AgentPtr> working(workingAgents_.begin(), workingAgents_.end());
    workingAgents_.Clear();
    for (auto& agent : working) {
        TaskPtr task = agent->Task();
        agent->Reset();
        RecycleAgent(agent);
        if (task) task->Clear();
    }
}

template <class T>
void TaskPool<T>::ChangeTaskPriority(int serialId, int priority) {
    for (auto* node = waitingTasks_.First(); node != nullptr; node = node->Next()) {
        if (node->Value()->SerialId() != serialId) continue;
        if (node->Value()->Priority() == priority) return;
        TaskPtr task = node->Value();
        waitingTasks_.Remove(node);
        task->SetPriority(priority);
        InsertByPriority(std::move(task));
        return;
    }
}

template <class T>
bool TaskPool<T>::HaveDownTask(int serialId) const {
    for (const AgentPtr& agent : workingAgents_) {
        if (agent->Task() && agent->Task()->SerialId() == serialId) return true;
    }
    for (const TaskPtr& task : waitingTasks_) {
        if (task->SerialId() == serialId) return true;
    }
    return false;
}

template <class T>
std::vector<TaskInfo> TaskPool<T>::GetAllTaskInfos() const {
    std::vector<TaskInfo> infos;
    infos.reserve(static_cast<size_t>(WorkingAgentCount() + WaitingTaskCount()));
    for (const AgentPtr& agent : workingAgents_) {
        const TaskPtr& task = agent->Task();
        if (!task) continue;
        infos.emplace_back(task->SerialId(), task->Priority(), task->Done() ? TaskStatus::Done : TaskStatus::Doing,
                           task->Description());
    }
    for (const TaskPtr& task : waitingTasks_) {
        infos.emplace_back(task->SerialId(), task->Priority(), TaskStatus::Todo, task->Description());
    }
    return infos;
}

template <class T>
void TaskPool<T>::Update(float elapseSeconds, float realElapseSeconds) {
    if (paused_) return;
    if (updating_) {
        CLog::Error("TaskPool.Update called from inside its own update; ignored.");
        return;
    }
    updating_ = true;
    try {
        ProcessRunningTasks(elapseSeconds, realElapseSeconds);
        ProcessWaitingTasks();
        ReleaseIdleAgents(elapseSeconds);
    } catch (...) {
        updating_ = false;
        throw;
    }
    updating_ = false;
}

template <class T>
void TaskPool<T>::ProcessRunningTasks(float elapseSeconds, float realElapseSeconds) {
    pass_.assign(workingAgents_.begin(), workingAgents_.end());
    for (AgentPtr& agent : pass_) {
        // An earlier agent's callback may have removed this one's task already.
        auto* node = workingAgents_.Find(agent);
        if (node == nullptr) continue;
        TaskPtr task = agent->Task();
        if (!task || task->Done()) {
            agent->Reset();
            RecycleAgent(agent);
            workingAgents_.Remove(node);
            if (task) task->Clear();
            continue;
        }
        agent->Update(elapseSeconds, realElapseSeconds);
    }
    pass_.clear();
}

template <class T>
void TaskPool<T>::ProcessWaitingTasks() {
    asked_.clear();
    while (freeAgents_.Count() > 0) {
        auto* node = waitingTasks_.First();
        while (node != nullptr && std::find(asked_.begin(), asked_.end(), node->Value()) != asked_.end()) {
            node = node->Next();
        }
        if (node == nullptr) break;
        TaskPtr task = node->Value();
        AgentPtr agent = freeAgents_.First()->Value();
        freeAgents_.RemoveFirst();
        workingAgents_.AddLast(agent);
        StartTaskStatus status = agent->Start(task);

        bool agentWorking = workingAgents_.Contains(agent);
        auto* taskNode = waitingTasks_.Find(task);
        if (taskNode == nullptr) {
            // The start callbacks dropped the task: its agent has nothing to run.
            if (agentWorking) {
                agent->Reset();
                RecycleAgent(agent);
                workingAgents_.Remove(agent);
            }
            continue;
        }
        bool ended = status == StartTaskStatus::Done || status == StartTaskStatus::UnknownError;
        if ((ended || status == StartTaskStatus::HasToWait) && agentWorking) {
            agent->Reset();
            RecycleAgent(agent);
            workingAgents_.Remove(agent);
        }
        if (status == StartTaskStatus::HasToWait) {
            asked_.push_back(task);
            continue;
        }
        waitingTasks_.Remove(taskNode);
        if (ended) task->Clear();
    }
    asked_.clear();
}

template <class T>
void TaskPool<T>::ReleaseIdleAgents(float elapseSeconds) {
    auto* node = freeAgents_.First();
    while (node != nullptr) {
        auto* next = node->Next();
        AgentPtr agent = node->Value();
        agent->SetFreeWaitTimes(agent->FreeWaitTimes() + elapseSeconds);
        if (agent->FreeWaitTimes() >= IdleAgentSeconds) {
            freeAgents_.Remove(node);
            agent->Shutdown();
        }
        node = next;
    }
}

template <class T>
void TaskPool<T>::RecycleAgent(const AgentPtr& agent) {
    agent->SetFreeWaitTimes(0.0f);
    freeAgents_.AddLast(agent);
}

template <class T>
void TaskPool<T>::Shutdown() {
    RemoveAllTasks();
    while (freeAgents_.Count() > 0) {
        AgentPtr agent = freeAgents_.First()->Value();
        freeAgents_.RemoveFirst();
        agent->Shutdown();
    }
    freeAgents_.Clear();
}

}  // namespace GameFrame
