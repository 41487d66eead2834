#pragma once
// AssetBundleManifest: the catalogue of a game's bundles, stored as the asset
// "AssetBundleManifest" of the bundle named after the game: every bundle with
// its direct and all (direct and indirect) dependencies, and the bundles that
// are variants.
//
//   auto m = catalogueBundle->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
//   for (auto& dep : m->GetAllDependencies("prefabs/ui/shop.prefab.vorix3d")) Load(dep);
//
// Stored as JSON: {"bundles":[{"name":..,"dependencies":[..],"allDependencies":[..],"variant":".."}],
//                  "variants":[..]}.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace engine {

class AssetBundleManifest : public Object {
public:
    struct BundleInfo {
        std::string name;
        std::vector<std::string> dependencies;
        std::vector<std::string> allDependencies;
        // Empty for a bundle that is not a variant.
        std::string variant;
    };

    AssetBundleManifest(std::string name, std::vector<BundleInfo> bundles);
    // Empty (with a logged error) when the text is not a manifest.
    static Ref<AssetBundleManifest> Parse(std::string name, const std::string& text);
    // The stored form; all dependencies are worked out from the direct ones (cycles are cut).
    static nlohmann::json ToJson(const std::vector<BundleInfo>& bundles);
    // Direct dependencies closed over, in breadth-first order, the bundle itself left out.
    static std::vector<std::string> Close(const std::vector<BundleInfo>& bundles, std::string_view name);

    // Every bundle name, in catalogue order.
    std::vector<std::string> GetAllAssetBundles() const;
    // The bundles that are variants, in catalogue order.
    std::vector<std::string> GetAllAssetBundlesWithVariant() const;
    // Empty for an unknown bundle.
    std::vector<std::string> GetDirectDependencies(std::string_view bundleName) const;
    std::vector<std::string> GetAllDependencies(std::string_view bundleName) const;
    const std::vector<BundleInfo>& bundles() const { return bundles_; }

private:
    const BundleInfo* Find(std::string_view name) const;

    std::vector<BundleInfo> bundles_;
};

}  // namespace engine
