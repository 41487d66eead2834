/*
 * Parses a bundle held in memory and refuses it unless its header, catalogue and entry ranges fit
 * the bytes given. Read checks the header sizes first, then walks the catalogue with a Cursor
 * confined to that section, and finally moves the bytes into the image. Because the entry ranges
 * are checked here, BundleImage::Blob can slice without checking again.
 */
#include "engine/assets/BundleReader.h"

#include <cstring>

namespace engine {

namespace {

// Reads little-endian fields from a bounded range; any overrun sets `ok` to false.
struct Cursor {
    // A reference, so the vector must stay in place until the last read through this cursor.
    const std::vector<uint8_t>& b;
    size_t at;
    size_t end;
    bool ok = true;

    // Reads n bytes, at most 8, lowest byte first: 34 12 gives 0x1234. After a failure `ok` stays
    // false and later reads return 0 without moving, so callers may read several fields and test
    // once.
    uint64_t Num(int n) {
        if (!ok || end - at < static_cast<size_t>(n)) {
            ok = false;
            return 0;
        }
        uint64_t v = 0;
        for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(b[at + i]) << (8 * i);
        at += n;
        return v;
    }
    std::string Text() {
        uint64_t len = Num(4);
        // Compares the length with what is left instead of adding it to `at`, so a huge length
        // cannot wrap around.
        if (!ok || end - at < len) {
            ok = false;
            return {};
        }
        std::string s(reinterpret_cast<const char*>(b.data() + at), len);
        at += len;
        return s;
    }
};

}  // namespace

std::optional<BundleImage> BundleReader::Read(std::vector<uint8_t> bytes, uint64_t offset, std::string& error) {
    // The offset is tested first because the subtraction after it would wrap for an offset past
    // the end.
    if (offset > bytes.size() || bytes.size() - offset < BundleCatalogue::kHeaderSize) {
        error = "the file is too short for a bundle header at offset " + std::to_string(offset);
        return std::nullopt;
    }
    size_t start = static_cast<size_t>(offset);
    if (std::memcmp(bytes.data() + start, BundleCatalogue::kMagic, 4) != 0) {
        error = "no bundle signature at offset " + std::to_string(offset);
        return std::nullopt;
    }
    Cursor head{bytes, start + 4, start + BundleCatalogue::kHeaderSize};
    uint64_t format = head.Num(2);
    // Steps over the reserved field; the value is not checked.
    head.Num(2);
    uint64_t catalogueSize = head.Num(4);
    uint64_t count = head.Num(4);
    // `head.ok` needs no test: the reads take 20 of the 28 bytes after the signature, and the size
    // check above covers the whole header.
    uint64_t blobSize = head.Num(8);
    if (format != BundleCatalogue::kFormat) {
        error = "unsupported bundle format " + std::to_string(format);
        return std::nullopt;
    }
    size_t catStart = start + BundleCatalogue::kHeaderSize;
    size_t available = bytes.size() - catStart;
    // Subtracting in two steps avoids the overflow that adding the two sizes could cause. Bytes
    // left over after the blobs are accepted.
    if (catalogueSize > available || blobSize > available - catalogueSize) {
        error = "the file is truncated";
        return std::nullopt;
    }
    BundleImage image;
    Cursor cat{bytes, catStart, catStart + static_cast<size_t>(catalogueSize)};
    image.catalogue.bundleName = cat.Text();
    image.catalogue.variant = cat.Text();
    uint64_t deps = cat.Num(4);
    // Each dependency takes at least its 4-byte length, each entry at least 21 bytes.
    if (!cat.ok || deps > catalogueSize / 4 || count > catalogueSize / 21) {
        error = "the catalogue is malformed";
        return std::nullopt;
    }
    for (uint64_t i = 0; i < deps && cat.ok; ++i) image.catalogue.dependencies.push_back(cat.Text());
    for (uint64_t i = 0; i < count && cat.ok; ++i) {
        BundleEntry e;
        e.name = cat.Text();
        uint64_t type = cat.Num(1);
        e.offset = cat.Num(8);
        e.size = cat.Num(8);
        // Must come before the type check: a failed read yields 0, which would otherwise be
        // reported as an unknown type instead of a malformed catalogue.
        if (!cat.ok) break;
        if (!IsStoredAssetType(static_cast<uint8_t>(type))) {
            error = "asset '" + e.name + "' has an unknown type " + std::to_string(type);
            return std::nullopt;
        }
        // With 100 blob bytes, offset 90 and size 20 fail because 20 > 10, while an empty asset at
        // offset 100 passes.
        if (e.offset > blobSize || e.size > blobSize - e.offset) {
            error = "asset '" + e.name + "' lies outside the blob section";
            return std::nullopt;
        }
        e.type = static_cast<AssetType>(type);
        image.catalogue.entries.push_back(std::move(e));
    }
    if (!cat.ok) {
        error = "the catalogue is malformed";
        return std::nullopt;
    }
    // Counted from the start of the file, so it includes any lead that `offset` skipped.
    image.blobStart = catStart + static_cast<size_t>(catalogueSize);
    // Comes last because both cursors refer to `bytes`.
    image.bytes = std::move(bytes);
    return image;
}

}  // namespace engine
