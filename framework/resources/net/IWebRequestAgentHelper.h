#pragma once
// IWebRequestAgentHelper: what a web request agent drives: a request, and two events it
// listens to (complete with the response bytes, error with a message). Handlers receive
// (sender: the helper, arguments).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Box.h"
#include "engine/signal/Action.h"
#include "framework/resources/net/WebRequestEventArgs.h"

namespace GameFrame {

class IWebRequestAgentHelper {
public:
    using CompleteHandler = engine::Action<const void*, WebRequestAgentHelperCompleteEventArgs&>;
    using ErrorHandler = engine::Action<const void*, WebRequestAgentHelperErrorEventArgs&>;

    virtual ~IWebRequestAgentHelper() = default;

    virtual void AddWebRequestAgentHelperComplete(CompleteHandler handler) = 0;
    virtual void RemoveWebRequestAgentHelperComplete(const CompleteHandler& handler) = 0;
    virtual void AddWebRequestAgentHelperError(ErrorHandler handler) = 0;
    virtual void RemoveWebRequestAgentHelperError(const ErrorHandler& handler) = 0;

    // A GET, or a form POST when the user data is a boxed WebFormInfo holding a form.
    virtual void Request(const std::string& webRequestUri, const engine::Box& userData) = 0;
    // A POST of the bytes as UTF-8 text.
    virtual void Request(const std::string& webRequestUri, const std::vector<uint8_t>& postData,
                         const engine::Box& userData) = 0;
    virtual void Reset() = 0;
    virtual void Shutdown() = 0;
};

}  // namespace GameFrame
