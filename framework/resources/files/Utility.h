#pragma once
// Utility: the per-platform folder under which bundles, the version manifest and the asset-name
// map are packaged.
#include <optional>
#include <string>

namespace AssetBundles {

class Utility {
public:
    // "Android": this app stands in for the Android build.
    static std::optional<std::string> GetPlatformName();
};

}  // namespace AssetBundles
