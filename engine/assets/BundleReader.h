#pragma once
// BundleReader: checks and reads a bundle file's header and catalogue (see
// BundleCatalogue) from its bytes, at an offset past an optional lead.
//
//   std::string error;
//   auto image = BundleReader::Read(std::move(bytes), 32, error);
//   if (!image) Log::Error(error);
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/BundleCatalogue.h"

namespace engine {

// A checked bundle: its catalogue and the bytes its entries point into.
struct BundleImage {
    BundleCatalogue catalogue;
    std::vector<uint8_t> bytes;
    // Where the blob section starts in `bytes`.
    size_t blobStart = 0;

    std::span<const uint8_t> Blob(const BundleEntry& e) const {
        return std::span<const uint8_t>(bytes).subspan(blobStart + e.offset, e.size);
    }
};

class BundleReader {
public:
    // nullopt with `error` set when the bytes at `offset` are not a whole, well-formed bundle.
    static std::optional<BundleImage> Read(std::vector<uint8_t> bytes, uint64_t offset, std::string& error);
};

}  // namespace engine
