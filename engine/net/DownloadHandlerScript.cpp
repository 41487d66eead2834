#include "engine/net/DownloadHandlerScript.h"

#include <algorithm>
#include <cstring>

namespace engine {

DownloadHandlerScript::DownloadHandlerScript(std::shared_ptr<std::vector<uint8_t>> buffer)
    : buffer_(std::move(buffer)) {
    if (!buffer_ || buffer_->empty()) buffer_ = std::make_shared<std::vector<uint8_t>>(4096);
}

bool DownloadHandlerScript::Receive(std::span<const uint8_t> bytes) {
    // Held locally: ReceiveData may drop the last other owner of the buffer.
    std::shared_ptr<std::vector<uint8_t>> buffer = buffer_;
    size_t offset = 0;
    while (offset < bytes.size()) {
        size_t n = std::min(buffer->size(), bytes.size() - offset);
        std::memcpy(buffer->data(), bytes.data() + offset, n);
        offset += n;
        if (!ReceiveData(*buffer, static_cast<int>(n))) return false;
    }
    return true;
}

}  // namespace engine
