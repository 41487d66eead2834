#pragma once
// AssetBundleLoadManifestOperation: loads the game's bundle catalogue ("AssetBundleManifest")
// and installs it as the manager's catalogue.
#include "framework/resources/assets/AssetBundleLoadAssetOperationFull.h"

namespace AssetBundles {

class AssetBundleLoadManifestOperation : public AssetBundleLoadAssetOperationFull {
public:
    using AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull;
    bool Update() override;
};

}  // namespace AssetBundles
