#pragma once
// TaskPool<T>: agents that each run one task at a time, and a queue of tasks waiting for
// one. Its owner adds agents (up to the Capacity it reads) and calls Update once per frame:
// the pool then recycles agents whose task is done, hands waiting tasks to free agents in
// priority order (highest first, equal priorities in order of arrival), and shuts down
// agents idle for 300 seconds of scaled time.
//
//   TaskPool<DownloadTask> pool;
//   pool.AddAgent(std::make_shared<DownloadAgent>(helper));
//   pool.AddTask(DownloadTask::Create(...));
//   pool.Update(Time::deltaTime(), Time::unscaledDeltaTime());   // each frame
//
// Dropping a task removes it and calls its Clear(); a dropped task must not be used again.
// Agent callbacks may add or remove tasks while the pool walks its lists. Main thread only.
#include <memory>
#include <vector>

#include "framework/kernel/collections/GameFrameLinkedList.h"
#include "framework/resources/net/ITaskAgent.h"
#include "framework/resources/net/TaskInfo.h"

namespace GameFrame {

template <class T>
class TaskPool {
public:
    using TaskPtr = std::shared_ptr<T>;
    using AgentPtr = std::shared_ptr<ITaskAgent<T>>;

    static constexpr float IdleAgentSeconds = 300.0f;

    TaskPool() = default;
    ~TaskPool() = default;
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;

    bool Paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    // Stored only: the owner's bound on the number of agents.
    int Capacity() const { return capacity_; }
    void SetCapacity(int capacity) { capacity_ = capacity; }

    int FreeAgentCount() const { return freeAgents_.Count(); }
    int WorkingAgentCount() const { return workingAgents_.Count(); }
    int WaitingTaskCount() const { return waitingTasks_.Count(); }
    int TotalAgentCount() const { return FreeAgentCount() + WorkingAgentCount(); }

    // Initializes the agent and adds it to the free agents; a null agent throws "Task agent is invalid.".
    void AddAgent(AgentPtr agent);
    // Queues the task behind every waiting task of equal or higher priority; null throws "Task is invalid.".
    void AddTask(TaskPtr task);
    // Drops the waiting or running task with that id; false when there is none.
    bool RemoveTask(int serialId);
    void RemoveAllTasks();
    // Re-queues a waiting task under a new priority (behind the equal ones); an unchanged
    // priority, a running task or an unknown id changes nothing.
    void ChangeTaskPriority(int serialId, int priority);
    // True when a running or waiting task has that id.
    bool HaveDownTask(int serialId) const;
    // Running tasks in start order (Done or Doing), then waiting tasks in queue order (Todo).
    std::vector<TaskInfo> GetAllTaskInfos() const;

    void Update(float elapseSeconds, float realElapseSeconds);
    // Drops every task and shuts every agent down; Capacity and Paused stay.
    void Shutdown();

private:
    void ProcessRunningTasks(float elapseSeconds, float realElapseSeconds);
    void ProcessWaitingTasks();
    void ReleaseIdleAgents(float elapseSeconds);
    void RecycleAgent(const AgentPtr& agent);
    void InsertByPriority(TaskPtr task);

    GameFrameLinkedList<AgentPtr> freeAgents_;
    GameFrameLinkedList<AgentPtr> workingAgents_;
    GameFrameLinkedList<TaskPtr> waitingTasks_;
    int capacity_ = 20;
    bool paused_ = false;
    bool updating_ = false;
    // Reused each frame: the working agents as the pass began, and the tasks asked to wait.
    std::vector<AgentPtr> pass_;
    std::vector<TaskPtr> asked_;
};

}  // namespace GameFrame

#include "framework/resources/net/TaskPool.inl"
