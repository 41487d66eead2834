#pragma once
// AssetBundleLoadAssetOperationFull: loads one named asset of a type from a bundle once the
// bundle and its dependencies are open. Done with no asset when the bundle failed.
#include <memory>
#include <string>

#include "engine/assets/AssetBundleRequest.h"
#include "engine/assets/AssetType.h"
#include "framework/resources/assets/AssetBundleLoadOperation.h"

namespace AssetBundles {

class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
public:
    AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName, engine::AssetType type)
        : m_AssetBundleName(std::move(bundleName)), m_AssetName(std::move(assetName)), m_Type(type) {}

    bool Update() override;
    bool IsDone() override;
    float Progress() override { return m_Request ? m_Request->progress() : 0.0f; }
    engine::Ref<engine::Object> GetAsset() override;
    using AssetBundleLoadAssetOperation::GetAsset;

    const std::string& bundleName() const { return m_AssetBundleName; }
    const std::string& error() const { return m_DownloadingError; }

protected:
    std::string m_AssetBundleName;
    std::string m_AssetName;
    std::string m_DownloadingError;
    engine::AssetType m_Type;
    std::shared_ptr<engine::AssetBundleRequest> m_Request;

private:
    bool errorLogged_ = false;
};

}  // namespace AssetBundles
