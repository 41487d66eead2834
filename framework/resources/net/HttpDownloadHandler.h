#pragma once
// HttpDownloadHandler: the receive handler of an HttpDownloadAgentHelper's request. The HTTP
// client hands the body over through the helper's 4096-byte buffer, and each piece goes on
// to the helper's chunk events.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/net/DownloadHandlerScript.h"

namespace GameFrame {

class HttpDownloadAgentHelper;

class HttpDownloadHandler : public engine::DownloadHandlerScript {
public:
    HttpDownloadHandler(std::weak_ptr<HttpDownloadAgentHelper> owner, std::shared_ptr<std::vector<uint8_t>> buffer)
        : DownloadHandlerScript(std::move(buffer)), owner_(std::move(owner)) {}

    // Always goes on receiving.
    bool ReceiveData(const std::vector<uint8_t>& data, int dataLength) override;

private:
    std::weak_ptr<HttpDownloadAgentHelper> owner_;
};

}  // namespace GameFrame
