/*
 * Collects assets in memory and lays them out as one bundle file. AddAsset appends the bytes to a
 * single blob area and records where they landed; Build then writes an optional lead, the header,
 * the catalogue and the blob area, in that order. Build changes nothing in the writer, so more can
 * be added and the file built again.
 */
#include "engine/assets/AssetBundleWriter.h"

#include <algorithm>

#include "engine/platform/File.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Low byte first whatever the machine's own byte order: 0x0102 in two bytes becomes 02 01. Only
// the lowest `bytes` bytes of the value are written.
void Put(std::vector<uint8_t>& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A four-byte length, then the characters without a terminator: "ui" takes six bytes, 02 00 00 00
// 75 69.
void PutText(std::vector<uint8_t>& out, std::string_view s) {
    Put(out, s.size(), 4);
    out.insert(out.end(), s.begin(), s.end());
}

}  // namespace

AssetBundleWriter::AssetBundleWriter(std::string bundleName) { catalogue_.bundleName = std::move(bundleName); }

void AssetBundleWriter::AddDependency(std::string bundleName) {
    auto& deps = catalogue_.dependencies;
    if (std::find(deps.begin(), deps.end(), bundleName) == deps.end()) deps.push_back(std::move(bundleName));
}

bool AssetBundleWriter::AddAsset(std::string name, AssetType type, std::span<const uint8_t> bytes) {
    for (const auto& e : catalogue_.entries) {
        // Only the pair of name and type must be unique; one name may be stored under several
        // types.
        if (e.name == name && e.type == type) return false;
    }
    // The offset is the blob size before the append below, so the two steps cannot be swapped. A
    // 10-byte asset followed by a 5-byte one gets offsets 0 and 10.
    catalogue_.entries.push_back({std::move(name), type, blobs_.size(), bytes.size()});
    blobs_.insert(blobs_.end(), bytes.begin(), bytes.end());
    return true;
}

bool AssetBundleWriter::AddText(std::string name, std::string_view text) {
    auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return AddAsset(std::move(name), AssetType::Text, bytes);
}

std::vector<uint8_t> AssetBundleWriter::Build(bool withLead) const {
    // Built in its own buffer first, because the header that precedes it carries its size.
    std::vector<uint8_t> cat;
    PutText(cat, catalogue_.bundleName);
    PutText(cat, catalogue_.variant);
    Put(cat, catalogue_.dependencies.size(), 4);
    for (const auto& d : catalogue_.dependencies) PutText(cat, d);
    for (const auto& e : catalogue_.entries) {
        PutText(cat, e.name);
        Put(cat, static_cast<uint8_t>(e.type), 1);
        // Offsets count from the start of the blob area, so they hold with or without the lead. An
        // entry takes 17 bytes besides its name text: 23 in all for "ui".
        Put(cat, e.offset, 8);
        Put(cat, e.size, 8);
    }
    std::vector<uint8_t> out;
    size_t lead = withLead ? BundleCatalogue::kLeadSize : 0;
    out.reserve(lead + BundleCatalogue::kHeaderSize + cat.size() + blobs_.size());
    out.assign(lead, 0);
    out.insert(out.end(), std::begin(BundleCatalogue::kMagic), std::end(BundleCatalogue::kMagic));
    Put(out, BundleCatalogue::kFormat, 2);
    Put(out, 0, 2);
    Put(out, cat.size(), 4);
    Put(out, catalogue_.entries.size(), 4);
    Put(out, blobs_.size(), 8);
    Put(out, 0, 8);
    out.insert(out.end(), cat.begin(), cat.end());
    out.insert(out.end(), blobs_.begin(), blobs_.end());
    return out;
}

bool AssetBundleWriter::WriteToFile(const std::filesystem::path& path, bool withLead) const {
    // A bare file name has no parent path, and then there is no folder to create.
    if (path.has_parent_path() && !File::CreateDirectory(path.parent_path())) return false;
    auto bytes = Build(withLead);
    if (!File::WriteAllBytes(path, bytes)) {
        Log::Error("Bundle '" + catalogue_.bundleName + "' could not be written to " + path.string());
        return false;
    }
    return true;
}

}  // namespace engine
