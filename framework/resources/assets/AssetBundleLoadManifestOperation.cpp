#include "framework/resources/assets/AssetBundleLoadManifestOperation.h"

#include "engine/assets/AssetBundleManifest.h"
#include "framework/resources/assets/AssetBundleManager.h"

namespace AssetBundles {

bool AssetBundleLoadManifestOperation::Update() {
    AssetBundleLoadAssetOperationFull::Update();
    if (m_Request && m_Request->isDone()) {
        AssetBundleManager::SetAssetBundleManifestObject(GetAsset<engine::AssetBundleManifest>());
        return false;
    }
    if (!m_Request && !m_DownloadingError.empty()) {
        // A game whose catalogue cannot load must not go on with the previous game's.
        AssetBundleManager::SetAssetBundleManifestObject({});
        return false;
    }
    return true;
}

}  // namespace AssetBundles
