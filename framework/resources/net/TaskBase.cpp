/*
 * Sets the fields that all pooled tasks share, and returns them to their empty values when a task
 * is dropped.
 */
#include "framework/resources/net/TaskBase.h"

namespace GameFrame {

void TaskBase::Initialize(int serialId, int priority, ResultCallBackHandler resultCallBack) {
    serialId_ = serialId;
    priority_ = priority;
    done_ = false;
    resultCallBack_ = std::move(resultCallBack);
}

void TaskBase::Clear() {
    serialId_ = 0;
    priority_ = 0;
    done_ = false;
    resultCallBack_ = nullptr;
}

}  // namespace GameFrame
