#pragma once
// AssetBundleWriter: builds one bundle file (see BundleCatalogue for the layout).
//
//   AssetBundleWriter w("data/config.vorix3d");
//   w.AddAsset("ItemConfig", AssetType::Text, bytes);
//   w.AddDependency("textures/bg.png.vorix3d");
//   std::vector<uint8_t> file = w.Build(true);   // with the 32-byte lead
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/BundleCatalogue.h"

namespace engine {

class AssetBundleWriter {
public:
    explicit AssetBundleWriter(std::string bundleName);

    void SetVariant(std::string variant) { catalogue_.variant = std::move(variant); }
    void AddDependency(std::string bundleName);
    // False (nothing added) when an asset of that name and type is there already.
    bool AddAsset(std::string name, AssetType type, std::span<const uint8_t> bytes);
    bool AddText(std::string name, std::string_view text);

    const BundleCatalogue& catalogue() const { return catalogue_; }
    std::vector<uint8_t> Build(bool withLead) const;
    // Creates the folder; false (with a logged error) when the file cannot be written.
    bool WriteToFile(const std::filesystem::path& path, bool withLead) const;

private:
    BundleCatalogue catalogue_;
    std::vector<uint8_t> blobs_;
};

}  // namespace engine
