#pragma once
// BundleCatalogue: what a bundle file holds, read from its catalogue.
//
// The bundle file, all numbers little-endian:
//   [lead]     0 or 32 bytes in front (zeros, never read); the caller gives the offset
//   header     32 bytes: "VXAB", u16 format (1), u16 0, u32 catalogue bytes, u32 asset count,
//              u64 blob bytes, u64 0
//   catalogue  text = u32 length + UTF-8 bytes:
//              text bundle name, text variant ("" when none), u32 count + that many dependency names,
//              then per asset: text name, u8 AssetType, u64 offset into the blobs, u64 size
//   blobs      the assets' bytes, one after another
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetType.h"

namespace engine {

struct BundleEntry {
    std::string name;
    AssetType type = AssetType::Text;
    uint64_t offset = 0;
    uint64_t size = 0;
};

struct BundleCatalogue {
    static constexpr char kMagic[4] = {'V', 'X', 'A', 'B'};
    static constexpr uint16_t kFormat = 1;
    static constexpr size_t kHeaderSize = 32;
    // Bytes written in front of a bundle whose manifest marks bundles as encrypted.
    static constexpr size_t kLeadSize = 32;

    std::string bundleName;
    std::string variant;
    std::vector<std::string> dependencies;
    std::vector<BundleEntry> entries;
};

}  // namespace engine
