#pragma once
// HttpWebRequestAgentHelper: a web request agent helper on the engine's HTTP client. Once
// the request has finished, every frame raises Complete (the body) or Error (the client's
// error text) until Reset forgets the request.
#include <memory>

#include "engine/net/WebRequest.h"
#include "framework/resources/net/WebRequestAgentHelperBase.h"

#include "engine/reflect/Reflect.h"

namespace GameFrame {

class HttpWebRequestAgentHelper : public WebRequestAgentHelperBase {
    REFLECT(HttpWebRequestAgentHelper, "GameFrame.HttpWebRequestAgentHelper", void)

public:
    void Request(const std::string& webRequestUri, const engine::Box& userData) override;
    void Request(const std::string& webRequestUri, const std::vector<uint8_t>& postData,
                 const engine::Box& userData) override;
    // Lets the current request go; one still in flight stops with it.
    void Reset() override;
    void Shutdown() override;
    // Releases the current request; once.
    void Dispose();

    const std::shared_ptr<engine::WebRequest>& CurrentRequest() const { return request_; }

protected:
    void Update() override;
    void OnDestroy() override { Dispose(); }

private:
    void Send(std::shared_ptr<engine::WebRequest> request);

    std::shared_ptr<engine::WebRequest> request_;
    bool disposed_ = false;
};

}  // namespace GameFrame
