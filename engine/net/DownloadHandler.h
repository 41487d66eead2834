#pragma once
// DownloadHandler: where a WebRequest puts the response body. The client calls Receive
// for each piece of the body as it arrives, on the main thread while it is polled, and
// CompleteContent once after the last piece of a successful transfer. Bodies of HTTP
// error answers (status 400 and above) are not handed to the handler.
#include <cstdint>
#include <span>
#include <string>

namespace engine {

class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    // Returning false stops the transfer; the request then ends with DataProcessingError.
    virtual bool Receive(std::span<const uint8_t> bytes) = 0;
    virtual void CompleteContent() {}

    // The body kept in memory; empty for handlers that pass the bytes on.
    virtual std::span<const uint8_t> data() const { return {}; }
    std::string text() const {
        auto d = data();
        return std::string(reinterpret_cast<const char*>(d.data()), d.size());
    }
};

}  // namespace engine
