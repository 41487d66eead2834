/*
 * Holds a file's raw bytes and makes a fresh string from them on each text() call.
 */
#include "engine/assets/TextAsset.h"

namespace engine {

TextAsset::TextAsset(std::string name, std::vector<uint8_t> bytes) : Object(std::move(name)), bytes_(std::move(bytes)) {}

Ref<TextAsset> TextAsset::Create(std::string name, std::vector<uint8_t> bytes) {
    return Ref<TextAsset>(std::make_shared<TextAsset>(std::move(name), std::move(bytes)));
}

std::string TextAsset::text() const {
    size_t skip = 0;
    // The size check comes first so that shorter files are not read past their end; EF BB BF 41
    // gives "A".
    if (bytes_.size() >= 3 && bytes_[0] == 0xEF && bytes_[1] == 0xBB && bytes_[2] == 0xBF) skip = 3;
    return std::string(bytes_.begin() + static_cast<std::ptrdiff_t>(skip), bytes_.end());
}

}  // namespace engine
