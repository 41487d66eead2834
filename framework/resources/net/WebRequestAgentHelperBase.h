#pragma once
// WebRequestAgentHelperBase: the scene-object side of a web request agent helper. Its
// object survives scene loads. It keeps the two event slots of the contract; concrete
// helpers raise them.
#include "engine/core/Behaviour.h"
#include "engine/signal/Event.h"
#include "framework/resources/net/IWebRequestAgentHelper.h"

namespace GameFrame {

class WebRequestAgentHelperBase : public engine::Behaviour, public IWebRequestAgentHelper {
public:
    void AddWebRequestAgentHelperComplete(CompleteHandler handler) override { complete_ += std::move(handler); }
    void RemoveWebRequestAgentHelperComplete(const CompleteHandler& handler) override { complete_ -= handler; }
    void AddWebRequestAgentHelperError(ErrorHandler handler) override { error_ += std::move(handler); }
    void RemoveWebRequestAgentHelperError(const ErrorHandler& handler) override { error_ -= handler; }

protected:
    void Awake() override;
    bool HasAllHandlers() const { return complete_.Count() > 0 && error_.Count() > 0; }

    engine::Event<const void*, WebRequestAgentHelperCompleteEventArgs&> complete_;
    engine::Event<const void*, WebRequestAgentHelperErrorEventArgs&> error_;
};

}  // namespace GameFrame
