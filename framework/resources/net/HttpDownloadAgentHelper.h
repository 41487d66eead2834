#pragma once
// HttpDownloadAgentHelper: a download agent helper on the engine's HTTP client. Download
// sends a GET (with a Range header for the ranged forms); the body arrives in pieces of at
// most 4096 bytes, each raised as UpdateBytes then UpdateLength. Once the request has
// finished, every frame raises Complete (with the body length) or Error (DeleteDownloading
// for an HTTP 416 answer) until Reset forgets the request.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "framework/resources/net/DownloadAgentHelperBase.h"

#include "engine/reflect/Reflect.h"

namespace GameFrame {

class HttpDownloadAgentHelper : public DownloadAgentHelperBase {
    REFLECT(HttpDownloadAgentHelper, "GameFrame.HttpDownloadAgentHelper", void)

public:
    static constexpr int ReceiveBufferSize = 4096;

    void Download(const std::string& downloadUri, const engine::Box& userData) override;
    void Download(const std::string& downloadUri, int fromPosition, const engine::Box& userData) override;
    void Download(const std::string& downloadUri, int fromPosition, int toPosition,
                  const engine::Box& userData) override;
    void Reset() override;
    void Shutdown() override;
    // Releases the current request; once.
    void Dispose();

    // The request in progress or finished, or null.
    const std::shared_ptr<engine::WebRequest>& CurrentRequest() const { return request_; }
    // Called by the receive handler for each piece.
    void OnReceiveData(const std::vector<uint8_t>& data, int dataLength);

protected:
    void Update() override;
    void OnDestroy() override { Dispose(); }

private:
    void Send(const std::string& downloadUri, const std::optional<std::string>& range);

    std::shared_ptr<std::vector<uint8_t>> receiveBuffer_ =
        std::make_shared<std::vector<uint8_t>>(ReceiveBufferSize);
    std::shared_ptr<engine::WebRequest> request_;
    bool disposed_ = false;
};

}  // namespace GameFrame
