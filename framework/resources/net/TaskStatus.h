#pragma once
// States a pooled task reports, and an agent's answer to being handed a task.
namespace GameFrame {

enum class TaskStatus { Todo = 0, Doing = 1, Done = 2 };

enum class StartTaskStatus {
    // The task ended at once.
    Done = 0,
    // The task runs on the agent.
    CanResume = 1,
    // The agent cannot take it now; the task stays queued.
    HasToWait = 2,
    // Starting failed; the task is dropped.
    UnknownError = 3,
};

}  // namespace GameFrame
