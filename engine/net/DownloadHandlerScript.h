#pragma once
// DownloadHandlerScript: hands the body on through a fixed, caller-supplied buffer.
// Every arriving piece is copied into the buffer, at most buffer-size bytes at a time,
// and ReceiveData is called with the buffer and the number of bytes now in it.
//
//   class Saver : public DownloadHandlerScript {
//   public:
//       explicit Saver(std::shared_ptr<std::vector<uint8_t>> buffer) : DownloadHandlerScript(buffer) {}
//       bool ReceiveData(const std::vector<uint8_t>& data, int length) override { ... }
//   };
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/net/DownloadHandler.h"

namespace engine {

class DownloadHandlerScript : public DownloadHandler {
public:
    // A null or empty buffer gets a private one of 4096 bytes.
    explicit DownloadHandlerScript(std::shared_ptr<std::vector<uint8_t>> buffer);

    bool Receive(std::span<const uint8_t> bytes) final;
    // `data` is the shared buffer; its first `dataLength` bytes are new. False stops the transfer.
    virtual bool ReceiveData(const std::vector<uint8_t>& data, int dataLength) = 0;

    const std::shared_ptr<std::vector<uint8_t>>& buffer() const { return buffer_; }

private:
    std::shared_ptr<std::vector<uint8_t>> buffer_;
};

}  // namespace engine
