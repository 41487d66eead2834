#pragma once
// DownloadHandlerBuffer: keeps the whole response body in memory (the default handler).
#include <cstdint>
#include <span>
#include <vector>

#include "engine/net/DownloadHandler.h"

namespace engine {

class DownloadHandlerBuffer : public DownloadHandler {
public:
    bool Receive(std::span<const uint8_t> bytes) override {
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
        return true;
    }
    std::span<const uint8_t> data() const override { return bytes_; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace engine
