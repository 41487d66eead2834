#pragma once
// IFsmManager: creates, finds and destroys state machines by owner type and name. The
// generic operations live on FsmManager; this is what callers that hold the interface see.
#include <memory>
#include <string>
#include <vector>

#include "framework/kernel/core/FsmBase.h"

namespace GameFrame {

class IFsmManager {
public:
    virtual ~IFsmManager() = default;
    virtual int Count() const = 0;
    virtual std::vector<std::shared_ptr<FsmBase>> GetAllFsms() const = 0;
};

}  // namespace GameFrame
