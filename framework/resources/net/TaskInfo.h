/*
 * Holds copies of a task's id, priority, state and description, so a report stays readable after
 * the task itself has been cleared.
 */
#pragma once
// TaskInfo: a snapshot of one pooled task, as TaskPool::GetAllTaskInfos reports it.
#include <string>
#include <utility>

#include "framework/resources/net/TaskStatus.h"

namespace GameFrame {

class TaskInfo {
public:
    TaskInfo(int serialId, int priority, TaskStatus status, std::string description)
        : serialId_(serialId), priority_(priority), status_(status), description_(std::move(description)) {}

    int SerialId() const { return serialId_; }
    // The priority when the report was made; a later change in the pool does not reach it.
    int Priority() const { return priority_; }
    TaskStatus Status() const { return status_; }
    const std::string& Description() const { return description_; }

private:
    int serialId_;
    int priority_;
    TaskStatus status_;
    std::string description_;
};

}  // namespace GameFrame
