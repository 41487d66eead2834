/*
 * Holds the state of one wait for a bundle: Update refreshes the bundle record and error text, and
 * the other methods answer from them.
 */
#pragma once
// AssetBundleLoadOperationFull: waits until a bundle and its dependencies are open. Done with
// no bundle when it failed.
#include <memory>
#include <string>

#include "engine/assets/AssetBundleCreateRequest.h"
#include "framework/resources/assets/AssetBundleLoadOperation.h"
#include "framework/resources/assets/LoadedAssetBundle.h"

namespace AssetBundles {

class AssetBundleLoadOperationFull : public AssetBundleLoadBundleOperation {
public:
    AssetBundleLoadOperationFull(std::string bundleName, std::shared_ptr<engine::AssetBundleCreateRequest> request)
        : m_AssetBundleName(std::move(bundleName)), www(std::move(request)) {}

    bool Update() override;
    bool IsDone() override;
    float Progress() override;
    std::shared_ptr<LoadedAssetBundle> GetAssetBundle() override { return bundle; }

    const std::string& error() const { return m_DownloadingError; }

private:
    std::string m_AssetBundleName;
    // Can be set together with a bundle, when the bundle opened but a dependency failed.
    std::string m_DownloadingError;
    // Used for Progress only; null when no request was pending at creation, and progress then
    // reads 0 until the bundle is there.
    std::shared_ptr<engine::AssetBundleCreateRequest> www;
    std::shared_ptr<LoadedAssetBundle> bundle;
    bool errorLogged_ = false;
};

}  // namespace AssetBundles
